#pragma once

#include "ui/hilfe/Tastenuebersicht.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class THandbuchbrowser;

// The handbook: its pages come from the program's resources (the Markdown
// of hilfe/ with the parts the build put in), the list of keys is read from
// the windows when it is shown. A page list beside it, links, back and
// forward, a search over all pages whose hits are marked, and zoom.
class THandbuch : public QMainWindow {
    Q_OBJECT

public:
    // The keys of the program's other windows.
    using Tastenquelle = std::function<QList<TTastengruppe>()>;

    explicit THandbuch(Tastenquelle tasten);
    ~THandbuch() override;

    // Shows page seite (a file name such as "dijkstra.md"; the contents for
    // an empty or unknown name) and raises the window. von is the window that
    // asked: while a modal box there is open, the handbook stays usable.
    void Zeige(const QString& seite, QWidget* von = nullptr);
    // The file name of the page shown.
    QString Seite() const;

    // Every page of the resources, by file name.
    static QStringList Seiten();
    static QUrl Adresse(const QString& seite);
    // The Markdown of a page as the window shows it; empty for no page.
    QString Seitentext(const QString& seite) const;
    // A page's first heading.
    QString Seitentitel(const QString& seite) const;

private:
    void Baue();
    void Befehl(QAction*& action, const char* text, const char* name, const QList<QKeySequence>& tasten);
    void Seitenliste();
    void Gewechselt(const QUrl& adresse);
    void Suche(const QString& text);
    void Weitersuchen();
    void Markiere();
    void Zoome(int stufe);
    // The pages' text without markup, for the search; read on its first use.
    const QMap<QString, QString>& Klartexte();

    Tastenquelle tasten_;
    THandbuchbrowser* browser_;
    QListWidget* liste_;
    QLineEdit* suche_;
    QLabel* treffer_;
    QAction* MI_Zurueck = nullptr;
    QAction* MI_Vor = nullptr;
    QAction* MI_Inhalt = nullptr;
    QAction* MI_Groesser = nullptr;
    QAction* MI_Kleiner = nullptr;
    QAction* MI_Normalgroesse = nullptr;
    QAction* MI_Suchen = nullptr;
    QAction* MI_Weitersuchen = nullptr;
    QAction* MI_Schliessen = nullptr;
    // The pages of the list, in the contents' order.
    QStringList reihe_;
    QMap<QString, QString> klartexte_;
    double grundgroesse_ = 0;
    int stufe_ = 0;
    // The modal box the handbook was opened from.
    QPointer<QWidget> box_;
};
