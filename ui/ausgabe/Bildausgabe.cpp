#include "ui/ausgabe/Bildausgabe.h"

#include "graph/datei/Bildformat.h"
#include "graph/datei/TikzAusgabe.h"
#include "rtl/Exceptions.h"
#include "ui/ausgabe/Bildexport.h"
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
    if (exportname_ != graphdatei) {
        exportname_ = graphdatei;
        bilddatei_.FileName = Text(VorgeschlagenerName(ExportformatDerWahl(bilddatei_.FilterIndex), exportname_));
    }
    if (!dialogs_.SaveFile(fenster, bilddatei_))
        return;
    const TExportziel ziel = Exportziel(bilddatei_.FileName.toStdString(), bilddatei_.FilterIndex);
    bilddatei_.FileName = Text(ziel.Datei);
    // The next export starts with the format of this one.
    bilddatei_.FilterIndex = WahlDes(ziel.Format);
    ::Exportiere(bilddatei_.FileName, ziel.Format, G, Z, gezeigteBreite);
}

void TBildausgabe::Drucke(QWidget* fenster, const TZeichnung& Z)
{
    if (!drucker_) {
        drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        drucker_->setDocName(QString::fromUtf8(Bildtitel));
    }
    RichteSeite(*drucker_);
    if (dialogs_.Print(fenster, *drucker_) && !MaleSeite(*drucker_, Z))
        throw rtl::Exception(DruckNichtMoeglich);
}

void TBildausgabe::Kopiere(const TTafel* tafel, const TZeichnung& Z, double gezeigteBreite)
{
    QGuiApplication::clipboard()->setMimeData(tafel ? Tafeldaten(*tafel) : Zwischenablagedaten(Z, gezeigteBreite));
}

void TBildausgabe::KopiereAlsTikz(const TGraph& G, const TZeichnung& Z)
{
    QGuiApplication::clipboard()->setText(Text(Tikzbild(G, Z)));
}
