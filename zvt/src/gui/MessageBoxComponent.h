#pragma once

#include "gui/Container.h"
#include "gui/EventSource.h"

#include <cstdint>
#include <string_view>

namespace zvt {

// What the root needs of the modal message box: a kind (which buttons it shows) and a
// source that broadcasts CLICKED with b = the result code (1 OK ... 7 No) when the player
// answers. The toolkit's MessageBox control derives from it.
class MessageBoxComponent : public Container {
public:
    using Container::Container;

    virtual void setKind(std::int32_t kind) = 0;
    EventSource& resultEvents() { return resultEvents_; }

private:
    EventSource resultEvents_;
};

}  // namespace zvt
