#pragma once

#include "base/CursorList.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zvt {

// One node of the configuration tree. The node is the list of its children, in order of first
// appearance in the loaded text; unlike the plain list it owns them, so destroying a node
// destroys its whole subtree. A node that only exists because longer keys pass through it has
// no value.
class ConfigNode : public CursorList<ConfigNode> {
public:
    ConfigNode(std::string name, ConfigNode* parent) : name_(std::move(name)), parent_(parent) {}
    ConfigNode(const ConfigNode&) = delete;
    ConfigNode& operator=(const ConfigNode&) = delete;
    ~ConfigNode() = default;

    const std::string& name() const { return name_; }
    ConfigNode* parent() const { return parent_; }

    bool hasValue() const { return value_.has_value(); }
    // The value's text, owned by the node; nullptr without a value.
    const char* value() const { return value_ ? value_->c_str() : nullptr; }
    void setValue(std::string_view value) { value_.emplace(value); }

    // The first child with exactly this name, or nullptr. Leaves the cursor alone.
    ConfigNode* findChild(std::string_view name) const;

    // Appends a child without a value; it becomes current.
    ConfigNode& appendChild(std::string_view name);

    // Unlinks the child and destroys it with its subtree.
    void destroyChild(ConfigNode& child);

private:
    std::string name_;
    std::optional<std::string> value_;
    ConfigNode* parent_;
    std::vector<std::unique_ptr<ConfigNode>> owned_;
};

}  // namespace zvt
