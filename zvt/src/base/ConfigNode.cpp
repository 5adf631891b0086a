/*
 * Finds, adds and removes children in two parallel structures: the inherited list gives their
 * order, `owned_` keeps them alive.
 */
#include "base/ConfigNode.h"

#include <algorithm>

namespace zvt {

ConfigNode* ConfigNode::findChild(std::string_view name) const
{
    for (ConfigNode* child : *this) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

ConfigNode& ConfigNode::appendChild(std::string_view name)
{
    ConfigNode& child = *owned_.emplace_back(std::make_unique<ConfigNode>(std::string(name), this));
    append(&child);
    return child;
}

void ConfigNode::destroyChild(ConfigNode& child)
{
    // Unlink first: erasing from `owned_` destroys the child, and the list must not still point to
    // it.
    remove(&child);
    std::erase_if(owned_, [&](const std::unique_ptr<ConfigNode>& owned) { return owned.get() == &child; });
}

}  // namespace zvt
