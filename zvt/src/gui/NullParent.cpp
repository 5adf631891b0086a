/*
 * Supplies one shared sentinel parent, created on the first call of instance().
 */
#include "gui/NullParent.h"

namespace zvt {

NullParent& NullParent::instance()
{
    static NullParent sentinel;
    return sentinel;
}

}  // namespace zvt
