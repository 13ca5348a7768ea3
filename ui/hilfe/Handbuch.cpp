/*
 * Shows Markdown pages from the program's resources in a text browser, with a page list, a search
 * and zoom around it. A page is opened by setting the browser's source; THandbuchbrowser then
 * fetches the text from Seitentext, which puts in the current keys, and sourceChanged leads to
 * Gewechselt, which shapes the page, selects its row and marks the hits. The list rows carry the
 * file name as data, and that name ties list, address and page together. The widgets have to exist
 * before the page list is filled, so the constructor calls Baue first.
 */
#include "ui/hilfe/Handbuch.h"

#include "graph/handbuch/Hilfetexte.h"
#include "graph/bild/Zeichnungstexte.h"
#include "graph/handbuch/Handbuchseiten.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QResource>
#include <QScreen>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

// The pages, compiled in as resource data (ui/CMakeLists.txt).
extern const unsigned char Handbuchdaten[];

namespace {

// The resources are registered on the handbook's first use.
void LadeSeiten()
{
    // A static local is initialised once, so the data is registered a single time however often
    // this is called. The result is read only by Q_ASSERT, which is empty in release builds, hence
    // maybe_unused.
    [[maybe_unused]] static const bool geladen = QResource::registerResource(Handbuchdaten);
    Q_ASSERT(geladen);
}

// The path for QFile and QDir; Adresse names the same files as qrc:/hilfe/ for the browser.
const QString Ordner = QStringLiteral(":/hilfe/");

QString Wort(const char* text)
{
    return QString::fromUtf8(text);
}

// The page's file name from an address: qrc:/hilfe/dijkstra.md gives dijkstra.md, with or without
// a #fragment. Addresses outside the handbook's folder give an empty string, which callers take as
// "no page".
QString Datei(const QUrl& adresse)
{
    return adresse.scheme() == u"qrc" && adresse.path().startsWith(QStringLiteral("/hilfe/")) ? adresse.fileName()
                                                                                                 : QString();
}

// Zoom steps, each a fifth larger than the one before.
constexpr int KleinsteStufe = -3;
constexpr int GroessteStufe = 8;

} // namespace

// Takes the pages from the handbook, which fills in the parts of run time.
class THandbuchbrowser : public QTextBrowser {
public:
    THandbuchbrowser(const THandbuch& handbuch, QWidget* parent) : QTextBrowser(parent), handbuch_(handbuch) {}

    QVariant loadResource(int type, const QUrl& name) override
    {
        // Only names found among the pages go to Seitentext; everything else a page asks for takes
        // QTextBrowser's usual way.
        if (const QString seite = Datei(name); !seite.isEmpty() && THandbuch::Seiten().contains(seite))
            return handbuch_.Seitentext(seite);
        return QTextBrowser::loadResource(type, name);
    }

private:
    const THandbuch& handbuch_;
};

// Loads no page yet: Seite() stays empty until Zeige is called, so the first call sets a source in
// any case. tasten_ is set before Seitenliste runs, since that already reads the contents through
// Seitentext.
THandbuch::THandbuch(Tastenquelle tasten) : tasten_(std::move(tasten))
{
    LadeSeiten();
    setObjectName(QStringLiteral("Handbuch"));
    setWindowTitle(Wort(Handbuchtitel));
    // The program ends with its main window, also while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    Baue();
    Seitenliste();
}

THandbuch::~THandbuch() = default;

void THandbuch::Baue()
{
    browser_ = new THandbuchbrowser(*this, this);
    browser_->setObjectName(QStringLiteral("TB_Seite"));
    // A clicked link is followed inside the browser and so passes through loadResource and
    // Gewechselt like a page chosen from the list. External links are not handed to the system.
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    // The size before any zoom; Zoome computes from it each time, so it has to be read before the
    // font is first changed.
    grundgroesse_ = browser_->font().pointSizeF();
    // The pages are shaped after loading; that is no step to undo.
    browser_->document()->setUndoRedoEnabled(false);

    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("LB_Seiten"));
    liste_->setAccessibleName(Wort(Seitenlistentitel));
    // Activation covers the Enter key, and on some systems only a double click, so the single
    // click is connected as well. The page is taken from the item's data, because its text may
    // carry the number of hits.
    connect(liste_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { browser_->setSource(Adresse(item->data(Qt::UserRole).toString())); });
    connect(liste_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { browser_->setSource(Adresse(item->data(Qt::UserRole).toString())); });

    treffer_ = new QLabel(this);
    treffer_->setObjectName(QStringLiteral("L_Treffer"));
    treffer_->setWordWrap(true);

    auto* links = new QWidget(this);
    auto* spalte = new QVBoxLayout(links);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(liste_, 1);
    spalte->addWidget(treffer_);

    auto* teilung = new QSplitter(Qt::Horizontal, this);
    teilung->setChildrenCollapsible(false);
    teilung->addWidget(links);
    teilung->addWidget(browser_);
    // Extra width goes to the page; the list keeps its own when the window grows.
    teilung->setStretchFactor(1, 1);
    teilung->setSizes({220, 680});
    setCentralWidget(teilung);

    auto* leiste = new QToolBar(this);
    leiste->setObjectName(QStringLiteral("TB_Handbuch"));
    leiste->setMovable(false);
    addToolBar(leiste);

    // The actions are created here, before the tool bar and the connections below use their
    // pointers. keyBindings gives the platform's keys for a command, which can be several.
    Befehl(MI_Zurueck, Zurueckbefehl, "MI_Zurueck", QKeySequence::keyBindings(QKeySequence::Back));
    Befehl(MI_Vor, Vorbefehl, "MI_Vor", QKeySequence::keyBindings(QKeySequence::Forward));
    Befehl(MI_Inhalt, Inhaltsbefehl, "MI_Inhalt", {QKeySequence(Qt::ALT | Qt::Key_Home)});
    Befehl(MI_Kleiner, Kleinerbefehl, "MI_Kleiner", {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    // Ctrl+= for keyboards where "+" needs Shift.
    Befehl(MI_Groesser, Groesserbefehl, "MI_Groesser",
           {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    Befehl(MI_Normalgroesse, Normalgroessebefehl, "MI_Normalgroesse", {QKeySequence(Qt::CTRL | Qt::Key_0)});
    Befehl(MI_Suchen, Suchbefehl, "MI_Suchen", {QKeySequence(QKeySequence::Find)});
    Befehl(MI_Weitersuchen, Weitersuchbefehl, "MI_Weitersuchen", QKeySequence::keyBindings(QKeySequence::FindNext));
    Befehl(MI_Schliessen, Schliessbefehl, "MI_Schliessen", {QKeySequence(Qt::CTRL | Qt::Key_W)});

    suche_ = new QLineEdit(this);
    suche_->setObjectName(QStringLiteral("E_Suche"));
    suche_->setPlaceholderText(Wort(Suchhinweis));
    suche_->setAccessibleName(Wort(Suchbefehl));
    suche_->setClearButtonEnabled(true);
    suche_->setMaximumWidth(260);

    for (QAction* a : {MI_Zurueck, MI_Vor, MI_Inhalt})
        leiste->addAction(a);
    leiste->addSeparator();
    for (QAction* a : {MI_Kleiner, MI_Groesser, MI_Normalgroesse})
        leiste->addAction(a);
    leiste->addSeparator();
    leiste->addWidget(suche_);
    leiste->addAction(MI_Weitersuchen);
    // A tool button's tip names its key.
    for (QAction* a : {MI_Zurueck, MI_Vor, MI_Inhalt, MI_Kleiner, MI_Groesser, MI_Normalgroesse, MI_Weitersuchen})
        a->setToolTip(a->iconText() + QStringLiteral(" (") + a->shortcut().toString(QKeySequence::NativeText) + u')');

    // No page has been visited yet; from here on the browser's two signals switch these actions.
    MI_Zurueck->setEnabled(false);
    MI_Vor->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, MI_Zurueck, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, MI_Vor, &QAction::setEnabled);
    connect(MI_Zurueck, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(MI_Vor, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(MI_Inhalt, &QAction::triggered, this, [this] { browser_->setSource(Adresse(Wort(Inhaltsseite))); });
    connect(MI_Kleiner, &QAction::triggered, this, [this] { Zoome(stufe_ - 1); });
    connect(MI_Groesser, &QAction::triggered, this, [this] { Zoome(stufe_ + 1); });
    connect(MI_Normalgroesse, &QAction::triggered, this, [this] { Zoome(0); });
    // The old search text is selected, so typing replaces it.
    connect(MI_Suchen, &QAction::triggered, this, [this] {
        suche_->setFocus(Qt::ShortcutFocusReason);
        suche_->selectAll();
    });
    connect(MI_Weitersuchen, &QAction::triggered, this, &THandbuch::Weitersuchen);
    connect(MI_Schliessen, &QAction::triggered, this, &QWidget::close);
    connect(suche_, &QLineEdit::textChanged, this, &THandbuch::Suche);
    connect(suche_, &QLineEdit::returnPressed, this, &THandbuch::Weitersuchen);
    connect(browser_, &QTextBrowser::sourceChanged, this, &THandbuch::Gewechselt);
}

// Creates the action in the member passed by reference. Adding it to the window makes its keys
// work even without a button, which "MI_Suchen" and "MI_Schliessen" rely on. As a child of the
// window it is also found by Tastengruppe for the list of keys.
void THandbuch::Befehl(QAction*& action, const char* text, const char* name, const QList<QKeySequence>& tasten)
{
    action = new QAction(Wort(text), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(tasten);
    addAction(action);
}

// Can be called before a handbook exists, so it registers the resources itself.
QStringList THandbuch::Seiten()
{
    LadeSeiten();
    return QDir(Ordner).entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
}

QUrl THandbuch::Adresse(const QString& seite)
{
    return QUrl(QStringLiteral("qrc:/hilfe/") + seite);
}

// The placeholder is replaced at each call, so a page loaded again shows the keys as they are
// then. The groups from tasten_ come first and the handbook's own last; with no tasten_ given,
// only its own remain.
QString THandbuch::Seitentext(const QString& seite) const
{
    QFile datei(Ordner + seite);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(datei.readAll());
    const QString tasten = QStringLiteral("{{Tastenkuerzel}}");
    if (text.contains(tasten)) {
        QList<TTastengruppe> gruppen = tasten_ ? tasten_() : QList<TTastengruppe>{};
        gruppen << Tastengruppe(Wort(Handbuchbefehl), *this);
        text.replace(tasten, Tastentabellen(gruppen));
    }
    return text;
}

// The first line that starts with "# " counts; "## " does not match. Backslashes are Markdown
// escapes and are dropped, so "# A \- B" becomes "A - B". Without such a line, or if the file does
// not open, the file name stands in.
QString THandbuch::Seitentitel(const QString& seite) const
{
    QFile datei(Ordner + seite);
    if (datei.open(QIODevice::ReadOnly))
        while (!datei.atEnd())
            if (const QString zeile = QString::fromUtf8(datei.readLine()).trimmed(); zeile.startsWith(QStringLiteral("# ")))
                return zeile.mid(2).remove(u'\\');
    return seite;
}

void THandbuch::Seitenliste()
{
    // The contents' order, the contents first; pages it does not name after it.
    reihe_ = QStringList{Wort(Inhaltsseite)};
    // The contents page is parsed as a document and its links are gathered in reading order, a
    // target named twice being kept at its first place. Links to b.md, a.md, b.md with a further
    // page c.md give: contents, b.md, a.md, c.md.
    QTextDocument inhalt;
    inhalt.setMarkdown(Seitentext(Wort(Inhaltsseite)));
    for (QTextBlock b = inhalt.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (const QString ziel = it.fragment().charFormat().anchorHref(); !ziel.isEmpty() && !reihe_.contains(ziel))
                reihe_ << ziel;
    const QStringList alle = Seiten();
    // Link targets that are not the name of a page, such as an address with a fragment, leave the
    // list here. Weitersuchen walks through reihe_ and opens its entries, so each has to be a
    // page.
    reihe_.erase(std::remove_if(reihe_.begin(), reihe_.end(), [&](const QString& s) { return !alle.contains(s); }),
                 reihe_.end());
    for (const QString& s : alle)
        if (!reihe_.contains(s))
            reihe_ << s;
    liste_->clear();
    for (const QString& s : reihe_) {
        auto* item = new QListWidgetItem(Seitentitel(s), liste_);
        // The file name stays here unchanged while Suche rewrites the visible text.
        item->setData(Qt::UserRole, s);
    }
}

void THandbuch::Zeige(const QString& seite, QWidget* von)
{
    const QString ziel = Seiten().contains(seite) ? seite : Wort(Inhaltsseite);
    if (Seite() != ziel) {
        browser_->setSource(Adresse(ziel));
    } else {
        // Read anew: the list of keys is read from the windows as they are.
        browser_->reload();
        // Reloading builds the document anew without shaping and marks, so they are put back by
        // hand.
        Gewechselt(browser_->source());
    }
    // Size and place are set once, before the first showing; the property remembers it, and later
    // the window stays where the user left it. On a free area of 1280 by 720 the size becomes 960
    // by 672.
    if (!isVisible() && !property("platziert").toBool()) {
        const QScreen* schirm = von ? von->screen() : QGuiApplication::primaryScreen();
        const QRect platz = schirm->availableGeometry();
        resize(QSize(960, 760).boundedTo(platz.size() - QSize(16, 48)));
        // rect() is in the window's own coordinates, so the difference of the two centres is the
        // top left corner that centres the window.
        move(platz.center() - rect().center());
        setProperty("platziert", true);
    }
    // A modal box blocks every window but its own: the handbook, made the
    // box's transient window after it is shown, stays usable beside it.
    if (windowHandle())
        windowHandle()->setTransientParent(nullptr);
    // Clears only the minimised state, so a maximised window stays maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    QWidget* box = von ? von->window() : nullptr;
    // A window handle exists only once the native window does, so both are checked. The tie to an
    // earlier box was cut above, so none is kept when the request comes from a window that is not
    // modal.
    if (box && box->isModal() && box->windowHandle() && windowHandle())
        windowHandle()->setTransientParent(box->windowHandle());
}

QString THandbuch::Seite() const
{
    return Datei(browser_->source());
}

namespace {

// Markdown gives blocks of code and quotes no ground of their own, and
// tables no room in their cells. Shaping a page twice shapes it alike.
void Gestalte(QTextDocument& seite)
{
    for (QTextBlock b = seite.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        QTextBlockFormat neu;
        // The fence is tested first, so code inside a quote gets the colour of code.
        if (f.hasProperty(QTextFormat::BlockCodeFence)) {
            neu.setBackground(QColor(0xF2, 0xF2, 0xF2));
            neu.setLeftMargin(4);
        } else if (f.hasProperty(QTextFormat::BlockQuoteLevel)) {
            neu.setBackground(QColor(0xE8, 0xF0, 0xFA));
        } else if (f.headingLevel() > 1) {
            // Plain text has level 0 and the page title level 1; both are left as they are.
            neu.setTopMargin(14);
        } else {
            continue;
        }
        // Merging changes only the properties set in neu, so margins and levels set by the
        // Markdown reader remain.
        QTextCursor(b).mergeBlockFormat(neu);
    }
    // Tables are frames below the root frame; the cast passes over frames of other kinds.
    for (QTextFrame* rahmen : seite.rootFrame()->childFrames()) {
        if (auto* tafel = qobject_cast<QTextTable*>(rahmen)) {
            QTextTableFormat f = tafel->format();
            f.setCellPadding(3);
            f.setCellSpacing(0);
            f.setBorderCollapse(true);
            f.setBorderBrush(QColor(0xB0, 0xB0, 0xB0));
            tafel->setFormat(f);
        }
    }
}

} // namespace

// Runs once the new document is in place. Selecting the row does not open the page again, because
// the list is connected only for clicks and activation. A page without a row leaves the selection
// as it was.
void THandbuch::Gewechselt(const QUrl& adresse)
{
    Gestalte(*browser_->document());
    const QString seite = Datei(adresse);
    for (int i = 0; i < liste_->count(); ++i)
        if (liste_->item(i)->data(Qt::UserRole).toString() == seite)
            liste_->setCurrentRow(i);
    Markiere();
}

// Parsing all pages is costly, so the texts are kept for the life of the window. Searching the
// plain text keeps markup and link targets out of the hits.
const QMap<QString, QString>& THandbuch::Klartexte()
{
    if (klartexte_.isEmpty()) {
        for (const QString& s : Seiten()) {
            QTextDocument seite;
            seite.setMarkdown(Seitentext(s));
            klartexte_.insert(s, seite.toPlainText());
        }
    }
    return klartexte_;
}

// Hits are counted per page without regard to case, and pages without one are hidden. With 3, 0
// and 2 hits the second row disappears, and the line below reports 5 hits on 2 pages. An empty
// search brings back all rows with their bare titles and does not need the plain texts.
void THandbuch::Suche(const QString& text)
{
    const QString gesucht = text.trimmed();
    qsizetype alle = 0, seiten = 0;
    for (int i = 0; i < liste_->count(); ++i) {
        QListWidgetItem* item = liste_->item(i);
        const QString seite = item->data(Qt::UserRole).toString();
        const QString titel = Seitentitel(seite);
        if (gesucht.isEmpty()) {
            item->setText(titel);
            item->setHidden(false);
            continue;
        }
        const qsizetype treffer = Klartexte().value(seite).count(gesucht, Qt::CaseInsensitive);
        item->setText(QString::fromStdString(Seitentreffer(titel.toStdString(), treffer)));
        item->setHidden(treffer == 0);
        alle += treffer;
        seiten += treffer > 0 ? 1 : 0;
    }
    treffer_->setText(gesucht.isEmpty() ? QString()
                                        : QString::fromStdString(Suchergebnis(gesucht.toStdString(), alle, seiten)));
    Markiere();
}

void THandbuch::Markiere()
{
    const QString gesucht = suche_->text().trimmed();
    QList<QTextEdit::ExtraSelection> marken;
    if (!gesucht.isEmpty()) {
        QTextCharFormat gelb;
        gelb.setBackground(QColor(0xFF, 0xE0, 0x40));
        gelb.setForeground(Qt::black);
        // Each search starts behind the hit before it, so the loop ends when the document has no
        // further one.
        for (QTextCursor c = browser_->document()->find(gesucht); !c.isNull(); c = browser_->document()->find(gesucht, c))
            marken << QTextEdit::ExtraSelection{c, gelb};
    }
    // Extra selections lie over the text and change neither the document nor the cursor. An empty
    // list removes the old marks.
    browser_->setExtraSelections(marken);
}

void THandbuch::Weitersuchen()
{
    const QString gesucht = suche_->text().trimmed();
    if (gesucht.isEmpty())
        return;
    QTextDocument& seite = *browser_->document();
    // The search starts behind the current selection, which is the last hit, so repeated calls
    // move forward.
    QTextCursor c = seite.find(gesucht, browser_->textCursor());
    if (c.isNull()) {
        // After the page's last hit, on to the next page in the list that has
        // one; round to this page's first when no other has.
        const qsizetype hier = std::max<qsizetype>(reihe_.indexOf(Seite()), 0);
        // Visits the other pages once, starting behind this one: with 4 pages and hier at 2 the
        // order is 3, 0, 1. If the page shown is not in the list, the count starts from its first
        // entry.
        for (qsizetype i = 1; i < reihe_.size(); ++i) {
            const QString naechste = reihe_[(hier + i) % reihe_.size()];
            if (Klartexte().value(naechste).contains(gesucht, Qt::CaseInsensitive)) {
                browser_->setSource(Adresse(naechste));
                break;
            }
        }
        // The browser's document now holds the next page, or still this one if no other matched;
        // searching from the top serves both cases.
        c = seite.find(gesucht);
    }
    if (!c.isNull())
        browser_->setTextCursor(c);
}

// The size comes from the base size and not from the current one, so rounding does not add up:
// from 10 points, step 2 gives 14.4. Steps outside -3 to 8 are clamped, and at either end the
// matching action is disabled.
void THandbuch::Zoome(int stufe)
{
    stufe_ = std::clamp(stufe, KleinsteStufe, GroessteStufe);
    QFont schrift = browser_->font();
    schrift.setPointSizeF(grundgroesse_ * std::pow(1.2, stufe_));
    browser_->setFont(schrift);
    MI_Kleiner->setEnabled(stufe_ > KleinsteStufe);
    MI_Groesser->setEnabled(stufe_ < GroessteStufe);
}
