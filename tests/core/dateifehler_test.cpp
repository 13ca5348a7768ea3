/*
 * Compares, word for word, the German sentences that explain to the user why a file could not be
 * read or written. Dateifehlererklaerung turns an exception, a file name and the direction of
 * access into such a sentence; Schreibfehler does the same for a picture, from a reason, the file,
 * its folder and the system's own words. Expected texts are put together from shared pieces, so a
 * change of wording in the code has to be repeated here.
 */
#include "graph/datei/Dateifehler.h"

#include "rtl/Textdatei.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// Every message of the runtime's file errors, when loading and when saving.
TEST(Dateifehlererklaerung, SaysWhatEachFileErrorMeansAndNamesTheFile)
{
    // The umlaut shows that a name outside ASCII reaches the sentence unchanged.
    const std::string datei = "/home/lehrer/Gräfin.txt";
    const std::string zitat = "„" + datei + "“";
    // Begins with a blank because it is appended to a finished sentence. It is expected when
    // saving fails for lack of space, through a system error, or in a folder that takes no new
    // files; loading never adds it, since reading leaves the file as it is.
    const std::string bleibt = " Eine Datei, die schon so heißt, bleibt, wie sie war.";
    // Each error carries a message, a code and, in some rows, the system's error number as a third
    // value. That number refines the sentence: "Disk full" alone speaks of the disk, with EFBIG of
    // the file's size, with EDQUOT of the user's share. For a denied access, ENOENT changes the
    // saving text and leaves the loading text alone. The numbers 40, 5 and 71 in the texts are
    // Linux's values for these errors, and "Protocol error" is the system's English wording, so
    // the rows depend on platform and locale.
    const struct {
        rtl::EInOutError fehler;
        std::string laden, speichern;
    } faelle[] = {
        {{"File not found", rtl::FileNotFound},
         "Die Datei " + zitat + " gibt es nicht.",
         "Die Datei " + zitat + " lässt sich nicht anlegen, ein Teil ihres Pfads fehlt."},
        {{"Invalid filename", rtl::InvalidFilename},
         zitat + " ist kein gültiger Dateiname: ein Ordner im Pfad fehlt oder ist eine Datei, oder der Name ist zu lang.",
         zitat + " ist kein gültiger Dateiname: ein Ordner im Pfad fehlt oder ist eine Datei, oder der Name ist zu lang."},
        {{"Too many open files", rtl::TooManyOpenFiles},
         "Es sind zu viele Dateien zugleich geöffnet, um " + zitat + " zu lesen.",
         "Es sind zu viele Dateien zugleich geöffnet, um " + zitat + " zu schreiben."},
        {{"File access denied", rtl::FileAccessDenied},
         "Die Datei " + zitat + " darf nicht gelesen werden, oder der Name ist ein Ordner.",
         "In " + zitat + " darf nicht geschrieben werden: es fehlt das Recht dazu, der Datenträger ist "
                         "schreibgeschützt, oder der Name ist ein Ordner."},
        // A folder that exists and takes no new file, such as /proc.
        {{"File access denied", rtl::FileAccessDenied, ENOENT},
         "Die Datei " + zitat + " darf nicht gelesen werden, oder der Name ist ein Ordner.",
         "Die Datei " + zitat + " lässt sich nicht schreiben: ihr Ordner nimmt keine neuen Dateien an." + bleibt},
        {{"Disk full", rtl::DiskFull},
         "Auf dem Datenträger von " + zitat + " ist kein Platz mehr.",
         "Auf dem Datenträger von " + zitat + " ist kein Platz mehr." + bleibt},
        {{"Invalid numeric input", rtl::InvalidNumericInput},
         "In der Datei " + zitat + " steht keine Zahl, wo eine Anzahl stehen muss: in der ersten Zeile die Anzahl "
                                   "der Knoten, nach der Trennzeile die Anzahl der Kanten.",
         "In der Datei " + zitat + " steht keine Zahl, wo eine Anzahl stehen muss: in der ersten Zeile die Anzahl "
                                   "der Knoten, nach der Trennzeile die Anzahl der Kanten."},
        {{"Disk full", rtl::DiskFull, EFBIG},
         zitat + " würde größer, als eine Datei hier sein darf.",
         zitat + " würde größer, als eine Datei hier sein darf." + bleibt},
        {{"Disk full", rtl::DiskFull, EDQUOT},
         "Der Speicherplatz, der diesem Benutzer zusteht, ist aufgebraucht: " + zitat + " lässt sich nicht lesen.",
         "Der Speicherplatz, der diesem Benutzer zusteht, ist aufgebraucht: " + zitat + " lässt sich nicht schreiben."
             + bleibt},
        // The number says what it means, never the number alone.
        {{"I/O error 40", ELOOP, ELOOP},
         "Beim Lesen von " + zitat + " meldet das System den Fehler 40: der Pfad führt über symbolische "
                                     "Verknüpfungen im Kreis, oder über zu viele davon.",
         "Beim Schreiben von " + zitat + " meldet das System den Fehler 40: der Pfad führt über symbolische "
                                         "Verknüpfungen im Kreis, oder über zu viele davon." + bleibt},
        // A system error whose number equals one of the runtime's codes.
        {{"I/O error 5", 5},
         "Beim Lesen von " + zitat + " meldet das System den Fehler 5: der Datenträger meldet einen Fehler beim "
                                     "Lesen oder Schreiben; er ist vielleicht beschädigt oder nicht mehr angeschlossen.",
         "Beim Schreiben von " + zitat + " meldet das System den Fehler 5: der Datenträger meldet einen Fehler beim "
                                         "Lesen oder Schreiben; er ist vielleicht beschädigt oder nicht mehr "
                                         "angeschlossen." + bleibt},
        // One without words of its own gets the system's.
        {{"I/O error 71", EPROTO},
         "Beim Lesen von " + zitat + " meldet das System den Fehler 71: „Protocol error“.",
         "Beim Schreiben von " + zitat + " meldet das System den Fehler 71: „Protocol error“." + bleibt},
    };
    for (const auto& f : faelle) {
        // Some messages occur in several rows, "Disk full" in three, so the trace narrows a
        // failure down but the compared texts tell which row it was.
        SCOPED_TRACE(f.fehler.Message);
        // The same error object goes through both directions, so a difference between the two
        // sentences comes from the access alone.
        EXPECT_EQ(Dateifehlererklaerung(f.fehler, datei, TDateizugriff::Laden), f.laden);
        EXPECT_EQ(Dateifehlererklaerung(f.fehler, datei, TDateizugriff::Speichern), f.speichern);
    }
}

TEST(Dateifehlererklaerung, NamesTheFileForTheGraphFilesOwnErrors)
{
    // The conversion's own English message is dropped. The sentence explains the faulty weight and
    // shows what a proper edge line looks like.
    EXPECT_EQ(Dateifehlererklaerung(rtl::EConvertError("'x' is not a valid integer value"), "g.txt",
                                    TDateizugriff::Laden),
              "In der Datei „g.txt“ ist ein Gewicht keine ganze Zahl; eine Kantenzeile sieht aus wie „AB,1“.");
    // This exception already explains itself in German, so the result adds just the file's name.
    // It does not repeat the message; whoever shows the result has to show the message as well.
    EXPECT_EQ(Dateifehlererklaerung(rtl::Exception("Die Datei kündigt 11 Knoten an, erlaubt sind höchstens 10."),
                                    "g.txt", TDateizugriff::Laden),
              "Datei: „g.txt“.");
}

// A picture that could not be written: the file, why, and that an older one stays.
TEST(Schreibfehler, NamesTheFileAndTheReason)
{
    // Every reason below continues this sentence after the colon, which is why most of them start
    // in lower case.
    const std::string anfang = "Die Datei „/home/lehrer/Blätter/bild.png“ konnte nicht geschrieben werden: ";
    // Where the folder is at fault, or the right to write in it, the reason names the folder. The
    // rows about the file itself say "sie" or "der Name", since the opening has already named it.
    const struct {
        TSchreibhindernis grund;
        std::string warum;
    } faelle[] = {
        {TSchreibhindernis::OrdnerFehlt, "den Ordner „/home/lehrer/Blätter“ gibt es nicht."},
        {TSchreibhindernis::KeinOrdner, "„/home/lehrer/Blätter“ ist kein Ordner, sondern eine Datei."},
        {TSchreibhindernis::IstOrdner, "so heißt ein Ordner."},
        {TSchreibhindernis::KeineDatei, "der Name ist keine gewöhnliche Datei."},
        {TSchreibhindernis::Schreibgeschuetzt, "sie ist schreibgeschützt."},
        {TSchreibhindernis::KeinRecht, "im Ordner „/home/lehrer/Blätter“ fehlt das Recht zu schreiben, oder der "
                                       "Datenträger ist schreibgeschützt."},
        {TSchreibhindernis::KeinPlatz, "auf dem Datenträger ist kein Platz mehr."},
        {TSchreibhindernis::Sonstiges, "das System meldet „Input/output error“."},
    };
    // All rows get the same file, folder and system text. "Input/output error" may appear for
    // Sonstiges alone; in the other rows the exact comparison would catch it slipping in.
    for (const auto& f : faelle)
        EXPECT_EQ(Schreibfehler(f.grund, "/home/lehrer/Blätter/bild.png", "/home/lehrer/Blätter", "Input/output error"),
                  anfang + f.warum);
    // The sentence from the saving errors above, here without the leading blank. Schreibfehler
    // does not include it, so it has to be fetched separately.
    EXPECT_EQ(Schreibfehlererklaerung(), "Eine Datei, die schon so heißt, bleibt, wie sie war.");
}

} // namespace
