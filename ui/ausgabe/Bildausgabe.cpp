/*
 * Sends a drawing out as a picture file, a printed page, clipboard data or a PDF of slides. The
 * object remembers the last file names, format, slide options and printer, so that each dialog
 * opens where the last one left off. The caller passes graph and drawing anew each time, and a
 * cancelled dialog ends the method before anything is written or printed.
 */
#include "ui/ausgabe/Bildausgabe.h"

#include "graph/datei/Bildformat.h"
#include "graph/datei/TikzAusgabe.h"
#include "rtl/Exceptions.h"
#include "ui/ausgabe/Bildexport.h"
#include "ui/ausgabe/Folienausgabe.h"
#include "ui/ausgabe/Tafelkopie.h"
#include "ui/gemeinsam/AnsiText.h"
#include "ui/gemeinsam/FileHistory.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>

TBildausgabe::TBildausgabe(Dialogs& dialogs)
    : dialogs_(dialogs), bilddatei_{{}, Text(VorgeschlagenerName(TBildformat::Png)), Text(Exportfilter())}
{
}

TBildausgabe::~TBildausgabe() = default;

void TBildausgabe::Exportiere(QWidget* fenster, const std::string& graphdatei, const TGraph& G, const TZeichnung& Z,
                              double gezeigteBreite)
{
    // Beside the graph's file, else among the user's documents, until a
    // picture has been saved somewhere: its name then carries the folder.
    const QFileInfo datei(QString::fromStdString(graphdatei));
    bilddatei_.InitialDir = !graphdatei.empty() && datei.absoluteDir().exists() ? datei.absolutePath()
                                                                               : FileHistory::Documents();
    // A name is proposed afresh only when the graph's file has changed since the last call; until
    // then the name last chosen stays.
    if (exportname_ != graphdatei) {
        exportname_ = graphdatei;
        bilddatei_.FileName = Text(VorgeschlagenerName(ExportformatDerWahl(bilddatei_.FilterIndex), exportname_));
    }
    if (!dialogs_.SaveFile(fenster, bilddatei_))
        return;
    // Name and filter together settle the file and its format; both are stored back so that the
    // next dialog shows what was really used.
    const TExportziel ziel = Exportziel(bilddatei_.FileName.toStdString(), bilddatei_.FilterIndex);
    bilddatei_.FileName = Text(ziel.Datei);
    // The next export starts with the format of this one.
    bilddatei_.FilterIndex = WahlDes(ziel.Format);
    ::Exportiere(bilddatei_.FileName, ziel.Format, G, Z, gezeigteBreite);
}

void TBildausgabe::Drucke(QWidget* fenster, const TZeichnung& Z)
{
    // Made at the first print and then kept, so settings made in the print dialog last for the
    // next one.
    if (!drucker_) {
        drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        drucker_->setDocName(QString::fromUtf8(Bildtitel));
    }
    RichteSeite(*drucker_);
    // The order matters: a cancelled dialog skips the painting and returns quietly, and only a
    // page that fails to paint throws.
    if (dialogs_.Print(fenster, *drucker_) && !MaleSeite(*drucker_, Z))
        throw rtl::Exception(DruckNichtMoeglich);
}

void TBildausgabe::Kopiere(const TTafel* tafel, const TZeichnung& Z, double gezeigteBreite)
{
    // A null tafel means that the drawing itself is copied. The clipboard takes ownership of the
    // data.
    QGuiApplication::clipboard()->setMimeData(tafel ? Tafeldaten(*tafel) : Zwischenablagedaten(Z, gezeigteBreite));
}

void TBildausgabe::KopiereAlsTikz(const TGraph& G, const TZeichnung& Z)
{
    QGuiApplication::clipboard()->setText(Text(Tikzbild(G, Z)));
}

std::string TBildausgabe::Folien(QWidget* fenster, const std::string& graphdatei, const TAblauf& A,
                                 const TAnordnung& orte)
{
    // The dialog works on a copy, so cancelling it leaves the remembered options alone. Once
    // confirmed they are kept, even if the file dialog after it is cancelled.
    TFolienwahl wahl = folienwahl_;
    if (!dialogs_.Folien(fenster, wahl))
        return {};
    folienwahl_ = wahl;
    const QFileInfo graph(QString::fromStdString(graphdatei));
    foliendatei_.DefaultExt = QStringLiteral("pdf");
    foliendatei_.Filter = QStringLiteral("PDF-Dokument (*.pdf)|*.pdf");
    // The standard name is proposed only the first time; later the last file stays.
    if (foliendatei_.FileName.isEmpty())
        foliendatei_.FileName = Text(Foliendatei);
    foliendatei_.InitialDir = !graphdatei.empty() && graph.absoluteDir().exists() ? graph.absolutePath()
                                                                                 : FileHistory::Documents();
    if (!dialogs_.SaveFile(fenster, foliendatei_))
        return {};
    // The check ignores case, so "a.PDF" stays as it is, while "a.v2" becomes "a.v2.pdf".
    if (QFileInfo(foliendatei_.FileName).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        foliendatei_.FileName += QStringLiteral(".pdf");
    const TFolienschritte schritte = Folienschritte(A, wahl);
    SchreibeSicher(foliendatei_.FileName, [&](QIODevice& ziel) {
        return SchreibeFolien(ziel, A, orte, schritte.Schritte, wahl.Breitbild);
    });
    // Kappung is text only when there is something to tell about the steps; it is shown after the
    // file has been written.
    if (!schritte.Kappung.empty())
        dialogs_.Message(fenster, Text(schritte.Kappung));
    // The count passed is one more than the steps, 13 for 12 steps. An empty string from this
    // method means that a dialog was cancelled.
    return FolienGespeichert(schritte.Schritte.size() + 1, foliendatei_.FileName.toStdString());
}
