#pragma once

#include <memory>

// An element of a singly linked chain; it owns the rest of its chain through
// Next. Freeing an element frees that rest one by one, so even a long chain
// is freed without recursion.
class TElement {
public:
    TElement() = default;
    TElement(const TElement&) = delete;
    TElement& operator=(const TElement&) = delete;
    virtual ~TElement();

    std::unique_ptr<TElement> Next;
};

// Last in, first out. Owns every element pushed onto it.
class TStack {
public:
    TStack() = default;
    TStack(const TStack&) = delete;
    TStack& operator=(const TStack&) = delete;
    virtual ~TStack();

    // The element's Next is replaced by the former top, so whatever chain it
    // brought is freed. Null is ignored.
    void Push(std::unique_ptr<TElement> element);
    // Frees the top element; nothing when empty.
    void Pop();
    // Lends the top element, which stays on the stack; null when empty.
    TElement* Top() const { return FTop.get(); }
    bool IsEmpty() const { return FTop == nullptr; }

private:
    std::unique_ptr<TElement> FTop;
};

// First in, first out. Owns every element enqueued.
class TQueue {
public:
    TQueue() = default;
    TQueue(const TQueue&) = delete;
    TQueue& operator=(const TQueue&) = delete;
    virtual ~TQueue();

    // The element's Next is left as it is: a chain that it brings joins the
    // queue behind it, and the tail moves to the chain's end. Null is ignored.
    void Enqueue(std::unique_ptr<TElement> element);
    // Frees the head element; nothing when empty.
    void Dequeue();
    // Lends the head element, which stays in the queue; null when empty.
    TElement* Front() const { return FHead.get(); }
    bool IsEmpty() const { return FHead == nullptr; }

private:
    std::unique_ptr<TElement> FHead;
    TElement* FTail = nullptr;
};
