// SPDX-License-Identifier: MIT
// A VantrelXML whose protected building blocks the tests may call: the same
// class the C layer calls them through.
#ifndef VANTRELXML_TESTS_TESTABLEVANTRELXML_H
#define VANTRELXML_TESTS_TESTABLEVANTRELXML_H

#include "document/CallableDocument.h"

using TestableVantrelXML = vx::CallableDocument;

#endif
