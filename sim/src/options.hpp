// Command-line options of qvsim.
#pragma once

#include <optional>
#include <string>

namespace qvsim {

struct Options {
    std::string scenarioFile;
    std::optional<std::string> generate;  // "N,M,D"
    std::string writeScenario;
    unsigned short port = 5000;
    bool plainHttp = false;
    std::string certFile;
    std::string keyFile;
    std::optional<unsigned short> controlPort;
    int stepMs = 150;
    int tokenTtl = 3600;
    int threads = 2;
    bool verbose = false;
    bool help = false;
};

// Throws std::invalid_argument with a message for the user.
Options parseOptions(int argc, char** argv);
const char* usageText();

}  // namespace qvsim
