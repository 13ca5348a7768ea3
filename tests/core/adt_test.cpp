#include "adt/U_adt.h"

#include "rtl/ClassCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Writes its name into a log when it is destroyed, so the log shows which
// elements were freed, in which order, and that each was destroyed as its
// own class even though the containers free it as a TElement.
class TBuchstabe : public TElement {
public:
    TBuchstabe(char name, std::string& log) : Name(name), Log(log) {}
    ~TBuchstabe() override { Log += Name; }

    char Name;
    std::string& Log;
};

// Counts its destructions, for chains too long to log.
class TGezaehlt : public TElement {
public:
    explicit TGezaehlt(long& zaehler) : Zaehler(zaehler) {}
    ~TGezaehlt() override { ++Zaehler; }

    long& Zaehler;
};

char Name(const TElement* element)
{
    return element == nullptr ? '.' : rtl::As<const TBuchstabe>(element)->Name;
}

void Hinzu(TStack& s, std::unique_ptr<TElement> e)
{
    s.Push(std::move(e));
}
void Hinzu(TQueue& q, std::unique_ptr<TElement> e)
{
    q.Enqueue(std::move(e));
}
void Entferne(TStack& s)
{
    s.Pop();
}
void Entferne(TQueue& q)
{
    q.Dequeue();
}
const TElement* Vorn(const TStack& s)
{
    return s.Top();
}
const TElement* Vorn(const TQueue& q)
{
    return q.Front();
}

struct Ablauf {
    std::string sicht;      // Top or Front after each step, '.' for none
    std::string entfernt;   // freed by Pop or Dequeue, in order
    std::string amEnde;     // freed by the destructor, in order
};

// Runs a script on a new container: a letter hands over a new element of
// that name, '-' removes one.
template <class Container>
Ablauf Spiele(const std::string& skript)
{
    Ablauf ablauf;
    std::string log;
    {
        Container behaelter;
        for (char schritt : skript) {
            if (schritt == '-')
                Entferne(behaelter);
            else
                Hinzu(behaelter, std::make_unique<TBuchstabe>(schritt, log));
            // Lending leaves the element in place.
            EXPECT_EQ(Vorn(behaelter), Vorn(behaelter));
            EXPECT_EQ(behaelter.IsEmpty(), Vorn(behaelter) == nullptr);
            ablauf.sicht += Name(Vorn(behaelter));
        }
        ablauf.entfernt = log;
        log.clear();
    }
    ablauf.amEnde = log;
    return ablauf;
}

TEST(Container, FollowTheirOrderAndFreeEveryElementOnceAsItsOwnClass)
{
    const struct {
        const char* name;
        std::string skript;
        Ablauf stack, queue;
    } faelle[] = {
        {"nothing", "", {"", "", ""}, {"", "", ""}},
        {"removing from empty does nothing", "--", {"..", "", ""}, {"..", "", ""}},
        {"three in, all out, one more out", "ABC----", {"ABCBA..", "CBA", ""}, {"AAABC..", "ABC", ""}},
        {"the destructor frees what is left", "ABC", {"ABC", "", "CBA"}, {"AAA", "", "ABC"}},
        {"mixed", "AB-C-D", {"ABACAD", "BC", "DA"}, {"AABBCC", "AB", "CD"}},
        // The queue's tail must not still point at the freed element.
        {"emptied, then filled again", "A-BC-", {"A.BCB", "AC", "B"}, {"A.BBC", "AB", "C"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Ablauf stack = Spiele<TStack>(f.skript);
        EXPECT_EQ(stack.sicht, f.stack.sicht);
        EXPECT_EQ(stack.entfernt, f.stack.entfernt);
        EXPECT_EQ(stack.amEnde, f.stack.amEnde);
        const Ablauf queue = Spiele<TQueue>(f.skript);
        EXPECT_EQ(queue.sicht, f.queue.sicht);
        EXPECT_EQ(queue.entfernt, f.queue.entfernt);
        EXPECT_EQ(queue.amEnde, f.queue.amEnde);
    }
}

TEST(Container, IgnoreNull)
{
    std::string log;
    TStack stack;
    stack.Push(nullptr);
    EXPECT_TRUE(stack.IsEmpty());
    stack.Push(std::make_unique<TBuchstabe>('A', log));
    stack.Push(nullptr);
    EXPECT_EQ(Name(stack.Top()), 'A');

    TQueue queue;
    queue.Enqueue(nullptr);
    EXPECT_TRUE(queue.IsEmpty());
    queue.Enqueue(std::make_unique<TBuchstabe>('A', log));
    queue.Enqueue(nullptr);
    queue.Enqueue(std::make_unique<TBuchstabe>('B', log));
    queue.Dequeue();
    EXPECT_EQ(Name(queue.Front()), 'B');
    EXPECT_EQ(log, "A");
}

// An element that already carries a chain: the stack replaces its Next,
// the queue takes the chain along and keeps its tail at the chain's end.
TEST(Container, HandleAnElementThatBringsAChain)
{
    std::string log;
    const auto Kette = [&log](const std::string& namen) {
        std::unique_ptr<TElement> kopf;
        for (auto it = namen.rbegin(); it != namen.rend(); ++it) {
            auto element = std::make_unique<TBuchstabe>(*it, log);
            element->Next = std::move(kopf);
            kopf = std::move(element);
        }
        return kopf;
    };

    {
        TStack stack;
        stack.Push(Kette("AB"));
        stack.Push(Kette("CD"));
        EXPECT_EQ(log, "BD");
        log.clear();
    }
    EXPECT_EQ(log, "CA");

    log.clear();
    {
        TQueue queue;
        queue.Enqueue(Kette("AB"));
        queue.Enqueue(Kette("CD"));
        queue.Dequeue();
        queue.Dequeue();
        queue.Dequeue();
        queue.Enqueue(std::make_unique<TBuchstabe>('E', log));
        queue.Dequeue();
        EXPECT_EQ(Name(queue.Front()), 'E');
    }
    EXPECT_EQ(log, "ABCDE");
}

// A million elements would overflow the call stack if any of these freed
// the chain recursively.
TEST(Container, FreeALongChainWithoutRecursion)
{
    constexpr long viele = 1'000'000;
    long zaehler = 0;
    {
        TStack stack;
        for (long i = 0; i < viele; ++i)
            stack.Push(std::make_unique<TGezaehlt>(zaehler));
    }
    EXPECT_EQ(zaehler, viele);

    zaehler = 0;
    {
        TQueue queue;
        for (long i = 0; i < viele; ++i)
            queue.Enqueue(std::make_unique<TGezaehlt>(zaehler));
    }
    EXPECT_EQ(zaehler, viele);

    zaehler = 0;
    {
        auto kopf = std::make_unique<TGezaehlt>(zaehler);
        TElement* ende = kopf.get();
        for (long i = 1; i < viele; ++i) {
            ende->Next = std::make_unique<TGezaehlt>(zaehler);
            ende = ende->Next.get();
        }
    }
    EXPECT_EQ(zaehler, viele);
}

} // namespace
