#pragma once

#include <QtCore/qglobal.h>

// KONTURA_LIBRARY is defined only while the library itself is compiled.
#if defined(KONTURA_LIBRARY)
#define KONTURA_EXPORT Q_DECL_EXPORT
#else
#define KONTURA_EXPORT Q_DECL_IMPORT
#endif
