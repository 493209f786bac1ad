// BVStack: a stack of pointers kept as a linked list of two-word nodes
// (next, value) with a count. The stack owns its nodes, never the values.
// peek() and pop() on an empty stack say so on standard output and answer
// null, leaving the stack as it was.
#pragma once

#include <cstdio>

template <class T>
class BVStack {
public:
    BVStack() = default;
    BVStack(const BVStack&) = delete;
    BVStack& operator=(const BVStack&) = delete;
    // Pops every node; the values are not deleted.
    ~BVStack()
    {
        while (top_) drop();
    }

    void push(T* value)
    {
        top_ = new Node{top_, value};
        ++count_;
    }

    T* peek() const
    {
        if (!top_) {
            std::printf("BVStack::peek: Stack empty\n");
            std::fflush(stdout);
            return nullptr;
        }
        return top_->value;
    }

    T* pop()
    {
        if (!top_) {
            std::printf("BVStack::pop: Stack empty\n");
            std::fflush(stdout);
            return nullptr;
        }
        return drop();
    }

    int count() const { return count_; }
    bool isEmpty() const { return top_ == nullptr; }

private:
    struct Node {
        Node* next;
        T* value;
    };

    T* drop()
    {
        Node* node = top_;
        T* value = node->value;
        top_ = node->next;
        delete node;
        --count_;
        return value;
    }

    Node* top_ = nullptr;
    int count_ = 0;
};
