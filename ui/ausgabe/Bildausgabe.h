#pragma once

#include "graph/ablauf/Arbeitsstand.h"
#include "graph/bild/Folien.h"
#include "graph/bild/Zeichnung.h"
#include "ui/gemeinsam/Dialogs.h"

#include <memory>
#include <string>

class QPrinter;
class QWidget;

// A window's picture given out as it is shown: to a file in a format of the
// export's choice, on paper, to the clipboard as a picture or as TikZ. It
// keeps what its dialogs were last given: the file's name and format, the
// printer's choices. gezeigteBreite is how many pixels across the window
// shows the picture.
class TBildausgabe {
public:
    explicit TBildausgabe(Dialogs& dialogs);
    ~TBildausgabe();

    // graphdatei is the graph file the dialog offers a name after; a graph
    // opened or saved since gives the name anew.
    void Exportiere(QWidget* fenster, const std::string& graphdatei, const TGraph& G, const TZeichnung& Z,
                    double gezeigteBreite);
    // Throws rtl::Exception when the printer refuses the page.
    void Drucke(QWidget* fenster, const TZeichnung& Z);
    // A table of the step panel, where one has the focus, goes as a table.
    static void Kopiere(const TTafel* tafel, const TZeichnung& Z, double gezeigteBreite);
    static void KopiereAlsTikz(const TGraph& G, const TZeichnung& Z);
    // The run as slides, of the steps and in the format its dialog chooses;
    // what was written, for the status line, or empty when cancelled.
    std::string Folien(QWidget* fenster, const std::string& graphdatei, const TAblauf& A, const TAnordnung& orte);

private:
    Dialogs& dialogs_;
    TDateiDialog bilddatei_;
    std::string exportname_;
    TFolienwahl folienwahl_;
    TDateiDialog foliendatei_;
    // Made on the first print, so the choices in its dialog stay.
    std::unique_ptr<QPrinter> drucker_;
};
