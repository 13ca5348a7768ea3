#include "adt/U_adt.h"

TStack::~TStack()
{
    while (!IsEmpty())
        Pop();
}

void TStack::Push(std::unique_ptr<TElement> element)
{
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
    TElement* added = element.get();
    if (IsEmpty())
        FHead = std::move(element);
    else
        FTail->Next = std::move(element);
    FTail = added;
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
