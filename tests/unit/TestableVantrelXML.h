// A VantrelXML whose protected building blocks the tests may call.
#ifndef VANTRELXML_TESTS_TESTABLEVANTRELXML_H
#define VANTRELXML_TESTS_TESTABLEVANTRELXML_H

#include "VantrelXML.h"

// Republishes protected members of VantrelXML as public and overrides nothing, so tests run the
// base class's own code. A using-declaration covers all overloads of its name and compiles only
// while they are accessible to a derived class.
class TestableVantrelXML : public VantrelXML {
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

#endif
