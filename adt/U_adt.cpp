#include "adt/U_adt.h"

TElement::~TElement()
{
    // Each element is unlinked before it is freed, so its own destructor
    // finds an empty Next and the loop here does all the work.
    std::unique_ptr<TElement> rest = std::move(Next);
    while (rest != nullptr) {
        std::unique_ptr<TElement> following = std::move(rest->Next);
        rest = std::move(following);
    }
}

TStack::~TStack()
{
    while (!IsEmpty())
        Pop();
}

void TStack::Push(std::unique_ptr<TElement> element)
{
    if (element == nullptr)
        return;
    element->Next = std::move(FTop);
    FTop = std::move(element);
}

void TStack::Pop()
{
    if (IsEmpty())
        return;
    std::unique_ptr<TElement> removed = std::move(FTop);
    FTop = std::move(removed->Next);
}

TQueue::~TQueue()
{
    while (!IsEmpty())
        Dequeue();
}

void TQueue::Enqueue(std::unique_ptr<TElement> element)
{
    if (element == nullptr)
        return;
    // A fresh element has no Next, and then this is the element itself.
    TElement* last = element.get();
    while (last->Next != nullptr)
        last = last->Next.get();
    if (IsEmpty())
        FHead = std::move(element);
    else
        FTail->Next = std::move(element);
    FTail = last;
}

void TQueue::Dequeue()
{
    if (IsEmpty())
        return;
    std::unique_ptr<TElement> removed = std::move(FHead);
    FHead = std::move(removed->Next);
    if (FHead == nullptr)
        FTail = nullptr;
}
