#include "xbase/value.h"

namespace xbase {}
