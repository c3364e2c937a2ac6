#include "kontura/propertybag.h"

namespace kontura {

PropertyBag::~PropertyBag() = default;

} // namespace kontura
