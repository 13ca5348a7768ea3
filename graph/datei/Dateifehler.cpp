/*
 * Turns an error from opening or saving a file into German sentences for the user. There are two
 * separate ways in. Dateifehlererklaerung takes a caught exception, picks out input/output errors
 * by type, and splits them by message text between the runtime's own codes (EinOderAusgabe) and
 * bare system numbers (Systemfehler, which asks Bedeutung for words). Schreibfehler builds its
 * sentence from a reason the caller has already found, and Schreibfehlererklaerung gives the line
 * that goes below it. Nothing is kept between calls; the texts depend on the arguments alone, and
 * on strerror for unknown numbers.
 */
#include "graph/datei/Dateifehler.h"

#include "rtl/Convert.h"
#include "rtl/Textdatei.h"

#include <cerrno>
#include <cstring>

namespace {

// Saving writes a new file and puts it in place only once all of it is written.
constexpr const char* BleibtWieSieWar = " Eine Datei, die schon so heißt, bleibt, wie sie war.";

// What a system error means, for the errors a graph or picture file can
// meet beyond the runtime's own codes; empty for one without words here.
std::string Bedeutung(int fehler)
{
    // Each text is a clause without capital or full stop, because Systemfehler puts it after a
    // colon and adds the full stop itself. Cases that share a text are numbers the user can't act
    // on differently.
    switch (fehler) {
    case EIO:
        return "der Datenträger meldet einen Fehler beim Lesen oder Schreiben; er ist vielleicht beschädigt oder "
               "nicht mehr angeschlossen";
    case ENXIO:
    case ENODEV:
        return "das Gerät dazu gibt es nicht, oder es ist nicht bereit";
    case ENOMEM:
        return "es fehlt Arbeitsspeicher";
    case EBUSY:
    case ETXTBSY:
        return "die Datei oder ihr Datenträger ist gerade belegt";
    case EAGAIN:
    case ENOLCK:
        return "die Datei ist gerade gesperrt; später noch einmal versuchen";
    case EINTR:
        return "der Zugriff wurde unterbrochen; noch einmal versuchen";
    case EFBIG:
        return "die Datei würde größer, als eine Datei hier sein darf";
    case ENOSPC:
        return "auf dem Datenträger ist kein Platz mehr";
    case EDQUOT:
        return "der Speicherplatz, der diesem Benutzer zusteht, ist aufgebraucht";
    case ELOOP:
        return "der Pfad führt über symbolische Verknüpfungen im Kreis, oder über zu viele davon";
    case EOVERFLOW:
        return "die Datei ist zu groß, um gelesen zu werden";
    case EXDEV:
        return "die Datei und ihr Ordner liegen auf verschiedenen Datenträgern";
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
        return "das Netzlaufwerk, auf dem sie liegt, ist nicht erreichbar";
    // The empty text is a signal, not a message: Systemfehler then falls back on strerror.
    default:
        return {};
    }
}

// "I/O error e": e is the system's own error number. The sentence says what
// it means, or at least the system's own words for it.
std::string Systemfehler(const rtl::EInOutError& e, const std::string& datei, bool laden)
{
    // ErrorCode is read here as the system's errno, which holds only for errors whose message
    // begins with "I/O error " or whose code EinOderAusgabe doesn't know.
    std::string bedeutung = Bedeutung(e.ErrorCode);
    if (bedeutung.empty())
        bedeutung = "„" + std::string(std::strerror(e.ErrorCode)) + "“";
    // The number stays in the sentence even when its meaning is known. The promise that an
    // existing file is unchanged is added for saving only, since loading replaces nothing.
    return std::string(laden ? "Beim Lesen von " : "Beim Schreiben von ") + datei + " meldet das System den Fehler "
           + rtl::IntToStr(e.ErrorCode) + ": " + bedeutung + "." + (laden ? "" : BleibtWieSieWar);
}

// Words for the runtime's own codes. One code often needs two sentences, because the same failure
// means something else when loading than when saving; laden chooses between them.
std::string EinOderAusgabe(const rtl::EInOutError& e, const std::string& datei, bool laden)
{
    switch (e.ErrorCode) {
    case rtl::FileNotFound:
        // When saving, a file that isn't there is no error in itself, so this code then points to
        // a missing part of the path.
        return laden ? "Die Datei " + datei + " gibt es nicht."
                     : "Die Datei " + datei + " lässt sich nicht anlegen, ein Teil ihres Pfads fehlt.";
    case rtl::InvalidFilename:
        return datei + " ist kein gültiger Dateiname: ein Ordner im Pfad fehlt oder ist eine Datei, oder der Name "
                       "ist zu lang.";
    case rtl::TooManyOpenFiles:
        return "Es sind zu viele Dateien zugleich geöffnet, um " + datei + (laden ? " zu lesen." : " zu schreiben.");
    case rtl::FileAccessDenied:
        // ENOENT beneath a denied access tells a folder that takes no new file from a file that
        // may not be written. It has to be asked before the general answer below, which would
        // otherwise cover it.
        if (!laden && e.SystemError == ENOENT)
            return "Die Datei " + datei + " lässt sich nicht schreiben: ihr Ordner nimmt keine neuen Dateien an."
                   + BleibtWieSieWar;
        return laden ? "Die Datei " + datei + " darf nicht gelesen werden, oder der Name ist ein Ordner."
                     : "In " + datei + " darf nicht geschrieben werden: es fehlt das Recht dazu, der Datenträger ist "
                                       "schreibgeschützt, oder der Name ist ein Ordner.";
    case rtl::DiskFull:
        // One code for three causes; the system's number tells them apart.
        if (e.SystemError == EFBIG)
            return datei + " würde größer, als eine Datei hier sein darf." + (laden ? "" : BleibtWieSieWar);
        // With EFBIG and EDQUOT taken out, what remains of DiskFull is reported as a disk without
        // space. A new cause must be tested above that last return.
        if (e.SystemError == EDQUOT)
            return "Der Speicherplatz, der diesem Benutzer zusteht, ist aufgebraucht: " + datei
                   + (laden ? " lässt sich nicht lesen." : " lässt sich nicht schreiben.") + (laden ? "" : BleibtWieSieWar);
        return "Auf dem Datenträger von " + datei + " ist kein Platz mehr." + (laden ? "" : BleibtWieSieWar);
    case rtl::InvalidNumericInput:
        return "In der Datei " + datei + " steht keine Zahl, wo eine Anzahl stehen muss: in der ersten Zeile die "
                                         "Anzahl der Knoten, nach der Trennzeile die Anzahl der Kanten.";
    // Codes without a sentence of their own are passed on with their number, so that no
    // input/output error ends in an empty explanation.
    default:
        return Systemfehler(e, datei, laden);
    }
}

} // namespace

std::string Dateifehlererklaerung(const rtl::Exception& fehler, std::string_view dateiUtf8, TDateizugriff zugriff)
{
    // The name is put in quotation marks once here; the helpers take it ready for the sentence and
    // must not quote it again.
    const std::string datei = "„" + std::string(dateiUtf8) + "“";
    const bool laden = zugriff == TDateizugriff::Laden;
    if (const auto* e = dynamic_cast<const rtl::EInOutError*>(&fehler)) {
        // A system error of its own may carry a number that equals one of
        // the runtime's codes; its message tells them apart.
        if (e->Message.starts_with("I/O error "))
            return Systemfehler(*e, datei, laden);
        return EinOderAusgabe(*e, datei, laden);
    }
    // A failed conversion is explained as a bad weight only when loading, where numbers are read
    // from the file's text. When saving, the same exception falls through to the plain file name.
    if (dynamic_cast<const rtl::EConvertError*>(&fehler) && laden)
        return "In der Datei " + datei + " ist ein Gewicht keine ganze Zahl; eine Kantenzeile sieht aus wie „AB,1“.";
    return "Datei: " + datei + ".";
}

// The reasons are clauses that fit between "konnte nicht geschrieben werden: " and the closing
// full stop, so a new one must start in lower case, unless it begins with a name or noun, and
// carry no stop.
std::string Schreibfehler(TSchreibhindernis grund, std::string_view dateiUtf8, std::string_view ordnerUtf8,
                          std::string_view systemtext)
{
    const std::string ordner = "„" + std::string(ordnerUtf8) + "“";
    std::string warum;
    // There is no default: an enumerator added without a case would leave warum empty and the
    // sentence would end in ": .".
    switch (grund) {
    case TSchreibhindernis::OrdnerFehlt:
        warum = "den Ordner " + ordner + " gibt es nicht";
        break;
    case TSchreibhindernis::KeinOrdner:
        warum = ordner + " ist kein Ordner, sondern eine Datei";
        break;
    case TSchreibhindernis::IstOrdner:
        warum = "so heißt ein Ordner";
        break;
    case TSchreibhindernis::KeineDatei:
        warum = "der Name ist keine gewöhnliche Datei";
        break;
    case TSchreibhindernis::Schreibgeschuetzt:
        warum = "sie ist schreibgeschützt";
        break;
    case TSchreibhindernis::KeinRecht:
        warum = "im Ordner " + ordner + " fehlt das Recht zu schreiben, oder der Datenträger ist schreibgeschützt";
        break;
    case TSchreibhindernis::KeinPlatz:
        warum = "auf dem Datenträger ist kein Platz mehr";
        break;
    case TSchreibhindernis::Sonstiges:
        // The only reason that uses systemtext; for the others the caller's text has no effect.
        warum = "das System meldet „" + std::string(systemtext) + "“";
        break;
    }
    return "Die Datei „" + std::string(dateiUtf8) + "“ konnte nicht geschrieben werden: " + warum + ".";
}

std::string Schreibfehlererklaerung()
{
    // Without the blank that joins it to a sentence before it.
    return BleibtWieSieWar + 1;
}
