/*
 * Reads the two memos into lists on the first request and keeps them until a memo's text or the
 * kind changes. Lesung is built from Listen, so both are always dropped together.
 */
#include "ui/dokument/Listenquelle.h"

#include "ui/gemeinsam/AnsiText.h"

#include <QPlainTextEdit>

TListenquelle::TListenquelle(const QPlainTextEdit& knoten, const QPlainTextEdit& kanten, QObject* parent)
    : QObject(parent), knoten_(knoten), kanten_(kanten)
{
    for (const QPlainTextEdit* memo : {&knoten_, &kanten_})
        connect(memo, &QPlainTextEdit::textChanged, this, [this] {
            listen_.reset();
            lesung_.reset();
        });
}

const TListen& TListenquelle::Listen() const
{
    if (!listen_)
        listen_ = TListen{Utf8Lines(MemoLines(knoten_)), Utf8Lines(MemoLines(kanten_)), gerichtet_};
    // The reference points into the cache: a change of a memo or of the kind ends its life, so
    // read it anew after any edit.
    return *listen_;
}

const TListenlesung& TListenquelle::Lesung() const
{
    if (!lesung_) {
        const TListen& L = Listen();
        lesung_ = LiesListen(L);
    }
    return *lesung_;
}

void TListenquelle::SetzeGerichtet(bool gerichtet)
{
    if (gerichtet == gerichtet_)
        return;
    gerichtet_ = gerichtet;
    listen_.reset();
    lesung_.reset();
}
