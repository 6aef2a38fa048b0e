// SPDX-License-Identifier: MIT
// The class with its protected building blocks made callable: the C layer
// reaches every method through it, and the tests call the same blocks.
#ifndef VANTRELXML_DOCUMENT_CALLABLEDOCUMENT_H
#define VANTRELXML_DOCUMENT_CALLABLEDOCUMENT_H

#include "VantrelXML.h"

namespace vx {

class CallableDocument : public VantrelXML {
public:
    using VantrelXML::_iSystemGroup_Parameter;
    using VantrelXML::Create_Default_ParameterVector;
    using VantrelXML::i2dresult;
    using VantrelXML::iAdd_Parameter;
    using VantrelXML::iComponentGroup_Parameter;
    using VantrelXML::iControlGroup_Parameter;
    using VantrelXML::iDelete_Parameter;
    using VantrelXML::iEdit_Parameter;
    using VantrelXML::iRead_Parameter;
    using VantrelXML::iResultGroup_Parameter;
    using VantrelXML::isvalid;
    using VantrelXML::iSystemGroup_Parameter;
    using VantrelXML::separate_Parameter_Attributes;
};

}  // namespace vx

#endif
