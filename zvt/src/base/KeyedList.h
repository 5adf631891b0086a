#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace zvt {

// Object pointers kept in ascending order of an unsigned 32-bit key, as a skip list; it never
// owns the objects. A new entry goes before the entries that already have its key, so entries
// of one key come out newest first.
//
// One cursor walks the entries (first, next, current). find and findAtOrAbove leave it on the
// entry they return. Removing the current entry moves the cursor back to the entry before it
// (or clears it at the front), so that next() yields the entry that followed the removed one;
// with no current entry next() starts at the first.
template <typename T>
class KeyedList {
public:
    static constexpr int kMaxLevels = 16;

    KeyedList() = default;
    KeyedList(const KeyedList&) = delete;
    KeyedList& operator=(const KeyedList&) = delete;
    ~KeyedList() = default;

    void insert(std::uint32_t key, T* value)
    {
        std::array<Node*, kMaxLevels> before = predecessors(key);
        Node& node = allocate(key, value);
        for (int level = 0; level < node.height; ++level) {
            node.next[level] = before[level]->next[level];
            before[level]->next[level] = &node;
        }
        ++count_;
    }

    // The newest entry of `key`, or nullptr.
    T* find(std::uint32_t key)
    {
        Node* const candidate = predecessors(key)[0]->next[0];
        cursor_ = candidate != nullptr && candidate->key == key ? candidate : nullptr;
        return current();
    }

    // The first entry whose key is `key` or above, or nullptr.
    T* findAtOrAbove(std::uint32_t key)
    {
        cursor_ = predecessors(key)[0]->next[0];
        return current();
    }

    bool remove(std::uint32_t key, const T* value)
    {
        for (Node* node = predecessors(key)[0]->next[0]; node != nullptr && node->key == key; node = node->next[0]) {
            if (node->value == value) {
                unlink(*node);
                return true;
            }
        }
        return false;
    }

    bool remove(const T* value)
    {
        Node* const node = nodeOf(value);
        if (node == nullptr) {
            return false;
        }
        unlink(*node);
        return true;
    }

    T* removeCurrent()
    {
        if (cursor_ == nullptr) {
            return nullptr;
        }
        T* const value = cursor_->value;
        unlink(*cursor_);
        return value;
    }

    bool contains(const T* value) const { return nodeOf(value) != nullptr; }
    std::size_t count() const { return count_; }

    T* first()
    {
        cursor_ = head_.next[0];
        return current();
    }
    T* next()
    {
        cursor_ = cursor_ != nullptr ? cursor_->next[0] : head_.next[0];
        return current();
    }
    T* current() const { return cursor_ != nullptr ? cursor_->value : nullptr; }
    // The key of the current entry; 0 without one.
    std::uint32_t currentKey() const { return cursor_ != nullptr ? cursor_->key : 0; }

private:
    struct Node {
        std::uint32_t key = 0;
        T* value = nullptr;
        int height = kMaxLevels;
        std::array<Node*, kMaxLevels> next{};
    };

    // For every level, the last node whose key is below `key` (the head when there is none).
    std::array<Node*, kMaxLevels> predecessors(std::uint32_t key)
    {
        std::array<Node*, kMaxLevels> before{};
        Node* node = &head_;
        for (int level = kMaxLevels - 1; level >= 0; --level) {
            while (node->next[level] != nullptr && node->next[level]->key < key) {
                node = node->next[level];
            }
            before[level] = node;
        }
        return before;
    }

    Node* nodeOf(const T* value) const
    {
        for (Node* node = head_.next[0]; node != nullptr; node = node->next[0]) {
            if (node->value == value) {
                return node;
            }
        }
        return nullptr;
    }

    void unlink(Node& target)
    {
        std::array<Node*, kMaxLevels> before = predecessors(target.key);
        for (int level = 0; level < target.height; ++level) {
            // Entries of the same key may stand between the predecessor and the target.
            while (before[level]->next[level] != &target) {
                before[level] = before[level]->next[level];
            }
            before[level]->next[level] = target.next[level];
        }
        if (cursor_ == &target) {
            cursor_ = before[0] == &head_ ? nullptr : before[0];
        }
        target = Node{};
        spare_.push_back(&target);
        --count_;
    }

    Node& allocate(std::uint32_t key, T* value)
    {
        Node* node = nullptr;
        if (spare_.empty()) {
            node = &storage_.emplace_back();
        } else {
            node = spare_.back();
            spare_.pop_back();
        }
        node->key = key;
        node->value = value;
        node->height = randomHeight();
        return *node;
    }

    // Height h with probability 2^-h, at most kMaxLevels.
    int randomHeight()
    {
        const int coinFlips = std::countr_one(static_cast<std::uint32_t>(random_()));
        return coinFlips + 1 < kMaxLevels ? coinFlips + 1 : kMaxLevels;
    }

    Node head_;
    Node* cursor_ = nullptr;
    std::size_t count_ = 0;
    std::deque<Node> storage_;   // every node ever made; removed ones wait in spare_
    std::vector<Node*> spare_;
    std::minstd_rand random_;
};

}  // namespace zvt
