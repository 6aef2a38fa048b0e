// SPDX-License-Identifier: MIT
// The baselines' walks done directly on a pugixml document: the same
// addressing the library does (first structure with the Id, first element
// with the exact type text and the Id), the same outputs.
#ifndef VANTRELXML_BENCH_PUGIXMLWALK_H
#define VANTRELXML_BENCH_PUGIXMLWALK_H

#include <string>

#include <pugixml.hpp>

namespace bench::walk {

// An Id attribute read as atoi reads it.
int idOf(pugi::xml_node n);

// The first SystemStructure of the document with the Id; null when none.
pugi::xml_node structure(const pugi::xml_document& doc, int id);

// The first child `element` of `parent` whose `typeAttribute` equals `type`
// and whose Id reads as `id`; null when none.
pugi::xml_node typed(pugi::xml_node parent, const char* element, const char* typeAttribute, const std::string& type,
                     int id);

// The first Parameter child of `group` whose Name is `name`: its attribute
// text appended to `attributes` ("Name=Mass,Unit=kg"), its value into
// `value`. Returns its position, or -1.
int readEntry(pugi::xml_node group, const std::string& name, std::string& attributes, std::string& value);

}  // namespace bench::walk

#endif
