/*
 * Reads flight scripts into a time-ordered list of events. parseFlightLine splits a line into
 * words and checks the time. It looks the event name up in a table of kinds with their argument
 * counts, then hands the values to parseArguments. parseFlightScript runs this line by line,
 * rejects decreasing times and records each event's line. loadFlightScript adds the file name to
 * any error.
 */
#include "FlightScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/Commands.h"

namespace {

bool parseNumber(const std::string& word, double& value) {
    if (word.empty()) return false;
    const char* begin = word.c_str();
    char* end = nullptr;
    errno = 0;
    value = std::strtod(begin, &end);
    // The whole word must be consumed and the value finite, so '1.5x', 'inf' and 'nan' are
    // rejected; errno catches out-of-range numbers.
    return end == begin + word.size() && errno == 0 && std::isfinite(value);
}

bool parseWhole(const std::string& word, int low, int high, int& value) {
    double number;
    // A whole value written as a decimal is accepted, so '3.0' gives 3 while '3.5' fails; the
    // bounds are inclusive.
    if (!parseNumber(word, number) || number != std::floor(number) || number < low ||
        number > high)
        return false;
    value = static_cast<int>(number);
    return true;
}

bool parseKey(const std::string& word, uint8_t& key) {
    if (word == "space") key = ' ';
    else if (word == "enter") key = kEnterKey;
    else if (word.size() == 1 && word[0] > ' ' && word[0] < 127) key = static_cast<uint8_t>(word[0]);
    else return false;
    return true;
}

struct CEventKindName {
    const char* name;
    FlightEventKind kind;
    int arguments;
};

// arguments is how many words must follow the kind. parseFlightLine checks that count before
// parseArguments indexes w[2] and w[3].
const CEventKindName kEventKinds[] = {
    {"mouse", FlightEventKind::Mouse, 2},     {"key", FlightEventKind::Key, 1},
    {"hold", FlightEventKind::Hold, 1},       {"release", FlightEventKind::Release, 1},
    {"wind", FlightEventKind::Wind, 1},
};

bool parseArguments(const std::vector<std::string>& w, CFlightEvent& event, std::string& error) {
    switch (event.kind) {
    case FlightEventKind::Mouse:
        if (!parseWhole(w[2], 0, 1024, event.x)) {
            error = "mouse X must be a whole number of pixels from 0 to 1024, not '" + w[2] + "'";
            return false;
        }
        if (!parseWhole(w[3], 0, 768, event.y)) {
            error = "mouse Y must be a whole number of pixels from 0 to 768, not '" + w[3] + "'";
            return false;
        }
        return true;
    case FlightEventKind::Wind: {
        double wind;
        if (!parseNumber(w[2], wind) || wind < -90.0 || wind > 90.0) {
            error = "wind must be a number from -90 to 90, not '" + w[2] + "'";
            return false;
        }
        event.wind = static_cast<float>(wind);
        return true;
    }
    // Covers key, hold and release, which each take one key.
    default:
        if (!parseKey(w[2], event.key)) {
            error = "'" + w[2] + "' is not a key (one character, space or enter)";
            return false;
        }
        return true;
    }
}

}  // namespace

bool parseFlightLine(const std::string& text, CFlightEvent& event, bool& isEvent,
                     std::string& error) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    isEvent = false;
    // Blank lines and comment lines succeed without an event. Words read with >> are never empty,
    // so words[0][0] is always valid.
    if (words.empty() || words[0][0] == '#') return true;

    if (!parseNumber(words[0], event.time) || event.time < 0.0) {
        error = "'" + words[0] + "' is not a time in seconds (a number, 0 or more)";
        return false;
    }
    if (words.size() < 2) {
        error = "an event is missing after the time";
        return false;
    }
    const CEventKindName* kind = nullptr;
    for (const CEventKindName& k : kEventKinds)
        if (words[1] == k.name) kind = &k;
    if (!kind) {
        error = "unknown event '" + words[1] + "' (expected mouse, key, hold, release or wind)";
        return false;
    }
    event.kind = kind->kind;
    size_t needed = 2 + static_cast<size_t>(kind->arguments);
    if (words.size() < needed) {
        error = std::string(kind->name) +
                (kind->arguments == 2 ? " needs two values" : " needs a value");
        return false;
    }
    if (!parseArguments(words, event, error)) return false;
    // Extra words are allowed only when the first of them starts a comment: 'key a # x' passes,
    // while 'key a b' fails.
    if (words.size() > needed && words[needed][0] != '#') {
        error = "unexpected '" + words[needed] + "' after the event";
        return false;
    }
    isEvent = true;
    return true;
}

bool parseFlightScript(std::istream& in, CFlightScript& script, std::string& error) {
    // The script is cleared first, so after a failure it holds the events from the lines before
    // the bad one.
    script.events.clear();
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        CFlightEvent event;
        bool isEvent = false;
        std::string message;
        if (!parseFlightLine(text, event, isEvent, message)) {
            error = "line " + std::to_string(line) + ": " + message;
            return false;
        }
        if (!isEvent) continue;
        // Equal times are allowed; only a decrease is an error.
        if (!script.events.empty() && event.time < script.events.back().time) {
            std::ostringstream m;
            m << "line " << line << ": time " << event.time << " is before the previous event's "
              << script.events.back().time << " (events must be in time order)";
            error = m.str();
            return false;
        }
        event.line = line;
        script.events.push_back(event);
    }
    return true;
}

bool loadFlightScript(const std::string& path, CFlightScript& script, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open script " + path;
        return false;
    }
    if (!parseFlightScript(in, script, error)) {
        // The path is put in front of the 'line N:' message.
        error = path + ": " + error;
        return false;
    }
    return true;
}
