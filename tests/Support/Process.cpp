/*
 * Runs another program with its output and errors sent to files, and polls for its end. HasEnded
 * collects the exit status once and keeps it; Signal and Wait both go through it.
 */
#include "tests/Support/Process.h"

#include "engine/Core/Storage/Descriptor.h"
#include "engine/Core/Storage/Files.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>

namespace Engine {

bool Eventually(const std::function<bool()>& holds) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command) {
    constexpr int CouldNotStart = 127;

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    // execvp needs a null pointer after the last argument.
    arguments.push_back(nullptr);
    const Descriptor output(_folder / "output", O_WRONLY | O_CREAT);
    const Descriptor errors(_folder / "errors", O_WRONLY | O_CREAT);

    _id = fork();
    if (_id < 0) throw std::system_error(errno, std::generic_category(), command.front());
    if (_id > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(output.Number(), STDOUT_FILENO);
    dup2(errors.Number(), STDERR_FILENO);
    if (chdir(_folder.Path().c_str()) == 0) execvp(arguments.front(), arguments.data());
    // Reached only if the program could not be started. Unlike exit, it skips the handlers
    // inherited from the parent.
    _exit(CouldNotStart);
}

Process::~Process() {
    Signal(SIGTERM);
    if (Wait()) return;
    Signal(SIGKILL);
    Wait();
}

void Process::Signal(int signal) {
    // Once the status has been collected, the id may belong to another process.
    if (!HasEnded()) kill(_id, signal);
}

std::optional<int> Process::Wait() {
    Eventually([&] { return HasEnded(); });
    return _status;
}

std::string Process::Output() const {
    return Files::Read(_folder / "output").value_or("");
}

std::string Process::Errors() const {
    return Files::Read(_folder / "errors").value_or("");
}

bool Process::HasEnded() {
    // Exit code 3 gives 3, and death by SIGTERM gives -15. While the process runs, waitpid returns
    // 0 and the status stays empty.
    if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id)
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return _status.has_value();
}

}
