// Writes the handbook's pages, run by the build:
//   handbuch QUELLE ZIEL VERSION FORMULAR LIZENZ
// QUELLE is the folder of the pages as written by hand (hilfe/), ZIEL the
// folder for the pages with the program's parts put in and for hilfe.qrc,
// which lists them for the resource compiler. FORMULAR is the main window's
// form: the lists it starts with are the graph of every example. LIZENZ is
// the licence's text, shown on a page of its own.

#include "graph/befehle/Befehle.h"
#include "graph/handbuch/Hilfetexte.h"
#include "graph/handbuch/Handbuchseiten.h"
#include "rtl/Exceptions.h"
#include "ui/start/CommandLine.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Lies(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    if (!ein)
        throw rtl::Exception("cannot read " + datei.string());
    std::ostringstream text;
    text << ein.rdbuf();
    return text.str();
}

void Schreibe(const fs::path& datei, const std::string& text)
{
    std::ofstream aus(datei, std::ios::binary);
    aus << text;
    aus.close();
    if (!aus)
        throw rtl::Exception("cannot write " + datei.string());
}

std::vector<std::string> Zeilenweise(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);)
        zeilen.push_back(zeile.ends_with('\r') ? zeile.substr(0, zeile.size() - 1) : zeile);
    return zeilen;
}

// The text a list of the form starts with.
std::vector<std::string> Liste(const fs::path& formular, const QString& name)
{
    QFile datei(QString::fromStdString(formular.string()));
    if (!datei.open(QIODevice::ReadOnly))
        throw rtl::Exception("cannot read " + formular.string());
    QXmlStreamReader xml(&datei);
    int tiefe = 0;
    for (bool drin = false; !xml.atEnd();) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (drin)
                ++tiefe;
            if (!drin && xml.name() == u"widget" && xml.attributes().value("name") == name) {
                drin = true;
                tiefe = 0;
            } else if (drin && tiefe == 1 && xml.name() == u"property" && xml.attributes().value("name") == u"plainText") {
                xml.readNextStartElement();
                return Zeilenweise(xml.readElementText().toStdString());
            }
        } else if (xml.isEndElement() && drin && tiefe-- == 0) {
            break;
        }
    }
    throw rtl::Exception(formular.string() + " gives " + name.toStdString() + " no text");
}

std::string Optionen()
{
    std::string text = "| " + Markdowntext(Angabespalte) + " | " + Markdowntext(Wirkungsspalte) + " |\n| --- | --- |";
    for (const CommandLineRow& row : CommandLineRows())
        text += "\n| `" + RowLabel(row, Language::German) + "` | " + Markdowntext(row.text.In(Language::German)) + " |";
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::cerr << "usage: handbuch QUELLE ZIEL VERSION FORMULAR LIZENZ\n";
        return 2;
    }
    const fs::path quelle = argv[1], ziel = argv[2], formular = argv[4], lizenz = argv[5];
    fs::path seite;
    try {
        const std::vector<std::string> knoten = Liste(formular, QStringLiteral("M_Knoten"));
        const std::vector<std::string> kanten = Liste(formular, QStringLiteral("M_Kanten"));
        TSeitenteile teile = Grundteile(knoten, kanten);
        teile.push_back({"Version", argv[3]});
        teile.push_back({"Kommandozeile", Codeblock(Zeilenweise(HelpText(Language::German)))});
        teile.push_back({"Optionen", Optionen()});
        teile.push_back({"Lizenz", Codeblock(Zeilenweise(Lies(lizenz)))});
        const TGraph G = GraphAusListen(knoten, kanten);

        fs::create_directories(ziel);
        std::vector<std::string> seiten;
        for (const auto& eintrag : fs::directory_iterator(quelle))
            if (eintrag.is_regular_file() && eintrag.path().extension() == ".md")
                seiten.push_back(eintrag.path().filename().string());
        // A command without a page of its own gets the parts the program knows.
        for (TBefehl befehl : AlleBefehle) {
            if (std::find(seiten.begin(), seiten.end(), Seitenname(befehl)) == seiten.end()) {
                std::cerr << "handbuch: " << (quelle / Seitenname(befehl)).string()
                          << " is missing; the page shows only what the program knows\n";
                seiten.push_back(Seitenname(befehl));
            }
        }
        std::sort(seiten.begin(), seiten.end());

        std::string qrc = "<RCC>\n  <qresource prefix=\"/hilfe\">\n";
        for (const std::string& name : seiten) {
            seite = quelle / name;
            const std::optional<TBefehl> befehl = BefehlDerSeite(name);
            const std::string vorlage = fs::exists(seite) ? Lies(seite) : Seitengeruest(*befehl);
            TSeitenteile alle = teile;
            if (befehl)
                for (TSeitenteil& teil : Befehlsteile(*befehl, G))
                    alle.push_back(std::move(teil));
            Schreibe(ziel / name, FuelleSeite(vorlage, alle));
            qrc += "    <file>" + name + "</file>\n";
        }
        seite.clear();
        Schreibe(ziel / "hilfe.qrc", qrc + "  </qresource>\n</RCC>\n");
    } catch (const rtl::Exception& e) {
        std::cerr << "handbuch: " << (seite.empty() ? "" : seite.string() + ": ") << e.Message << "\n";
        return 1;
    }
    return 0;
}
