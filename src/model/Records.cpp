// SPDX-License-Identifier: MIT
#include "Records.h"

#include "StoredEntry.h"

namespace Vantrel {

// Gives an entry list two states and moves it between them. While m_source is set, entries are
// compact views, either offsets from m_base into the source text or offsets into m_owned;
// otherwise they are plain strings in m_texts. An append that cannot be held as a view goes
// through texts(), which converts the earlier entries first, so order is kept. The root element's
// name and child count are also answered here.
const char* const kNamespaceUri = vocabulary::kNamespace.data();
const char* const kNamespacePrefix = vocabulary::kPrefix.data();

const rwsf::XmlName SystemTool::DefaultElementName(std::string(vocabulary::Root::name),
                                                   rwsf::XmlNamespace(kNamespacePrefix, kNamespaceUri));

// The result is a count, not a flag: three structures give 3. A name without a URI still matches
// by its prefix.
int SystemTool::exists(const rwsf::XmlName& name) const {
    const bool inOurNamespace = name.getNamespace().getURI() == kNamespaceUri ||
                                (name.getNamespace().getURI().empty() && name.getPrefix() == kNamespacePrefix);
    if (!inOurNamespace || name.getLocalName() != vocabulary::SystemStructure::name) return 0;
    return static_cast<int>(node().structures.size());
}

}  // namespace Vantrel

namespace Vantrel {

ParameterVector& EntryList::texts() {
    if (m_source) {
        ParameterVector texts;
        texts.reserve(m_views.size());
        for (std::size_t i = 0; i < m_views.size(); ++i) texts.push_back(storedText(i));
        // Built in a local first, because storedText() still reads the views, m_owned and the
        // source that are dropped below.
        m_texts = std::move(texts);
        m_views = std::vector<View>();
        m_owned = std::string();
        m_source.reset();
        m_base = nullptr;
    }
    return m_texts;
}

std::string EntryList::storedText(std::size_t i) const {
    if (isStoredForm(i)) return std::string((*this)[i]);
    std::string text;
    appendWithStoredPrefix(text, (*this)[i]);
    return text;
}

void EntryList::appendStored(std::size_t i, std::string& out) const {
    if (isStoredForm(i)) out += (*this)[i];
    else appendWithStoredPrefix(out, (*this)[i]);
}

std::size_t EntryList::storedLength(std::size_t i) const {
    return isStoredForm(i) ? (*this)[i].size() : lengthWithStoredPrefix((*this)[i]);
}

// Setting m_source here, even though the bytes go to m_owned, puts an empty list into the view
// state.
void EntryList::appendOwned(const SourceText& source, std::string_view entry) {
    if (!m_source && m_texts.empty()) m_source = source;
    // A list holds views of one text only, and its owned texts below 2 GiB.
    if (m_source != source || entry.size() > kLengthBits || m_owned.size() + entry.size() >= kOwned) {
        texts().emplace_back(entry);
        return;
    }
    m_views.push_back(
        View{static_cast<std::uint32_t>(m_owned.size()), static_cast<std::uint32_t>(entry.size()) | kOwned});
    m_owned.append(entry);
}

void EntryList::appendFirstOrFarView(const SourceText& source, std::string_view entry, bool documentPrefix) {
    const auto asText = [&] {
        if (documentPrefix) {
            std::string text;
            appendWithStoredPrefix(text, entry);
            texts().push_back(std::move(text));
        } else {
            texts().emplace_back(entry);
        }
    };
    if ((m_source != source && (m_source || !m_texts.empty())) || entry.size() > kLengthBits) {
        asText();  // a list holds views of one text only
        return;
    }
    // One hold of the source per list: taken with the first view, not
    // copied again for each entry.
    if (!m_source) m_source = source;
    // Tested apart from m_source, since appendOwned() may have set the source without a base.
    if (!m_base) m_base = entry.data();
    // An entry lying before m_base wraps to a huge offset and so becomes a text below.
    const auto offset = static_cast<std::size_t>(entry.data() - m_base);
    if (offset > kMaxOffset) {
        asText();
        return;
    }
    // An entry of 12 bytes starting 40 after m_base is stored as offset 40, length 12, with the
    // prefix flag sharing the length word.
    m_views.push_back(View{static_cast<std::uint32_t>(offset),
                           static_cast<std::uint32_t>(entry.size()) | (documentPrefix ? kDocumentPrefix : 0)});
}

}  // namespace Vantrel
