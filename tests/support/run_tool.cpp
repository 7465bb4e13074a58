/*
 * Starts a program with fork and execve, a pipe on each of its standard streams, and collects its
 * output and exit code. runTool() lays out arguments and environment, forks, moves all three
 * streams in one poll loop until both outputs end, and only then reaps the child. On Windows it
 * just returns an error text with the default exit code.
 */
#include "run_tool.h"

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;
#endif

namespace testsupport {

#ifdef _WIN32
ToolResult runTool(const std::vector<std::string>&, const ToolOptions&) {
    ToolResult result;
    result.err = "running programs from tests is not supported on Windows";
    return result;
}
#else
namespace {

std::vector<std::string> environmentFor(const ToolOptions& options) {
    std::vector<std::string> env;
    if (!options.cleanEnvironment)
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const std::string& entry : options.env) {
        // The '=' stays in the name so that only whole names match: "PATH=/x" gives "PATH=", which
        // does not replace "PATH_EXTRA=1".
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (std::string& existing : env)
            if (existing.compare(0, name.size(), name) == 0) {
                existing = entry;
                replaced = true;
            }
        if (!replaced) env.push_back(entry);
    }
    return env;
}

// The result points into the given strings, so they must outlive it unchanged; execve needs the
// closing null.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

ToolResult runTool(const std::vector<std::string>& argvIn, const ToolOptions& options) {
    ToolResult result;
    if (argvIn.empty()) return result;
    // Built before the fork: the child only calls what is safe there.
    std::vector<std::string> argv = argvIn, env = environmentFor(options);
    std::vector<char*> args = pointers(argv), envp = pointers(env);

    int inPipe[2], outPipe[2], errPipe[2];
    if (pipe(inPipe) || pipe(outPipe) || pipe(errPipe)) {
        result.err = "pipe failed";
        return result;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(inPipe[0], 0);
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        // The child's own copy of inPipe[1] must go too, or its stdin would never reach end of
        // file.
        for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
        // _exit skips the exit handlers and stdio buffers copied from the parent; the caller sees
        // exit code 127.
        if (!options.workingDir.empty() && chdir(options.workingDir.c_str()) != 0) _exit(127);
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    close(inPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);
    // Feed stdin and drain both outputs together so that no pipe fills up and blocks.
    const std::string& input = options.input;
    size_t written = 0;
    int in = inPipe[1];
    if (input.empty()) {
        close(in);
        in = -1;
    } else {
        fcntl(in, F_SETFL, O_NONBLOCK);
        // If the child stops reading early, write() then fails and closes the pipe instead of a
        // signal killing the test process.
        signal(SIGPIPE, SIG_IGN);
    }
    bool outOpen = true, errOpen = true;
    char buf[65536];
    // Ends when both outputs reach end of file, even with input left over; a grandchild holding an
    // output open keeps it going.
    while (outOpen || errOpen) {
        pollfd fds[3];
        int n = 0;
        if (outOpen) fds[n++] = {outPipe[0], POLLIN, 0};
        if (errOpen) fds[n++] = {errPipe[0], POLLIN, 0};
        if (in >= 0) fds[n++] = {in, POLLOUT, 0};
        if (poll(fds, n, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < n; ++i) {
            if (!fds[i].revents) continue;
            if (fds[i].fd == in) {
                const ssize_t w = write(in, input.data() + written, input.size() - written);
                if (w > 0) written += size_t(w);
                if (w < 0 || written == input.size()) {
                    close(in);
                    in = -1;
                }
                continue;
            }
            const ssize_t r = read(fds[i].fd, buf, sizeof buf);
            if (r <= 0) {
                if (fds[i].fd == outPipe[0]) outOpen = false; else errOpen = false;
                continue;
            }
            (fds[i].fd == outPipe[0] ? result.out : result.err).append(buf, size_t(r));
        }
    }
    if (in >= 0) close(in);
    close(outPipe[0]);
    close(errPipe[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
#endif

}  // namespace testsupport
