#pragma once

#include <cstddef>
#include <iterator>
#include <list>

namespace zvt {

// A doubly linked list of object pointers with one built-in cursor; it never owns the objects.
//
// Cursor rules the timer service and the configuration tree rely on:
// - first, last, next and previous move the cursor and return the element there, or nullptr
//   once they run off an end (the cursor is then cleared);
// - with no current element, next() starts at the first element and previous() at the last;
// - removeCurrent() moves the cursor to the previous element, or clears it when the first
//   element went, so a loop of "removeCurrent(); next();" visits every element exactly once.
//
// Unlinked nodes are kept for reuse, so a list whose length stays bounded stops allocating.
template <typename T>
class CursorList {
public:
    using const_iterator = typename std::list<T*>::const_iterator;

    CursorList() = default;
    // A copy has the same elements and no current element.
    CursorList(const CursorList& other) : items_(other.items_) {}
    CursorList& operator=(const CursorList& other)
    {
        if (this != &other) {
            items_ = other.items_;
            cursor_ = items_.end();
        }
        return *this;
    }
    ~CursorList() = default;

    T* first()
    {
        cursor_ = items_.begin();
        return current();
    }
    T* last()
    {
        cursor_ = items_.empty() ? items_.end() : std::prev(items_.end());
        return current();
    }
    T* next()
    {
        cursor_ = hasCurrent() ? std::next(cursor_) : items_.begin();
        return current();
    }
    T* previous()
    {
        if (!hasCurrent()) {
            return last();
        }
        cursor_ = cursor_ == items_.begin() ? items_.end() : std::prev(cursor_);
        return current();
    }
    T* current() const { return hasCurrent() ? *cursor_ : nullptr; }
    bool hasCurrent() const { return cursor_ != items_.end(); }
    std::size_t count() const { return items_.size(); }
    bool isEmpty() const { return items_.empty(); }

    // The new element becomes current.
    void append(T* element) { cursor_ = link(items_.end(), element); }
    void prepend(T* element) { cursor_ = link(items_.begin(), element); }

    // The cursor stays where it is. Without a current element insertAfter puts the element
    // first and insertBefore puts it last, matching where next() and previous() restart.
    void insertAfter(T* element) { link(hasCurrent() ? std::next(cursor_) : items_.begin(), element); }
    void insertBefore(T* element) { link(cursor_, element); }

    // Returns the removed element, or nullptr when there was no current element.
    T* removeCurrent()
    {
        if (!hasCurrent()) {
            return nullptr;
        }
        T* const element = *cursor_;
        const auto removed = cursor_;
        cursor_ = removed == items_.begin() ? items_.end() : std::prev(removed);
        unlink(removed);
        return element;
    }

    // Removes the first occurrence; when that is the current element, as removeCurrent().
    bool remove(const T* element)
    {
        for (auto position = items_.begin(); position != items_.end(); ++position) {
            if (*position == element) {
                if (position == cursor_) {
                    removeCurrent();
                } else {
                    unlink(position);
                }
                return true;
            }
        }
        return false;
    }

    bool contains(const T* element) const
    {
        for (const T* candidate : items_) {
            if (candidate == element) {
                return true;
            }
        }
        return false;
    }

    // Read-only iteration that leaves the cursor alone.
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    using iterator = typename std::list<T*>::iterator;

    iterator link(const_iterator position, T* element)
    {
        if (spare_.empty()) {
            return items_.insert(position, element);
        }
        const iterator node = spare_.begin();
        *node = element;
        items_.splice(position, spare_, node);
        return node;
    }

    void unlink(iterator position) { spare_.splice(spare_.end(), items_, position); }

    std::list<T*> items_;
    std::list<T*> spare_;
    iterator cursor_ = items_.end();
};

}  // namespace zvt
