/*
 * Forks one child per task and keeps up to jobs_ of them alive; each child writes a fixed number
 * of raw bytes to its own pipe and exits. The parent waits for whichever child ends first, reads
 * its pipe and hands the bytes to `collect` with the task's index, so collection follows finishing
 * order. With two jobs and five tasks, 0 and 1 start, and the first to end makes room for 2.
 */
#include "app/WorkerPool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>

namespace app {

namespace {

struct Worker {
    int task;
    int pipe;
};

bool ReadAll(int fd, char* out, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        ssize_t n = read(fd, out + got, size - got);
        if (n <= 0)
            return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

void WorkerPool::RunRaw(int count, std::size_t size, const std::function<void(int, void*)>& work,
                        const std::function<void(int, const void*)>& collect) {
    std::map<pid_t, Worker> running;
    std::vector<char> buffer(size);
    int next = 0;
    std::fflush(nullptr);  // nothing buffered may be written twice
    while (next < count || !running.empty()) {
        while (next < count && static_cast<int>(running.size()) < jobs_) {
            int fds[2];
            if (pipe(fds) != 0)
                break;
            pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                work(next, buffer.data());
                ssize_t written = write(fds[1], buffer.data(), size);
                // _exit skips the exit handlers and static destructors the child inherited from
                // the parent.
                _exit(written == static_cast<ssize_t>(size) ? 0 : 1);
            }
            close(fds[1]);
            if (pid < 0) {
                close(fds[0]);
                break;
            }
            running[pid] = {next++, fds[0]};
        }
        // While children remain, a failed pipe() or fork() is tried again after one of them ends.
        if (running.empty())
            break;  // no process could be started
        // A result fits in the pipe's buffer: the child has written it all before it ends.
        int status = 0;
        pid_t done = wait(&status);
        auto it = running.find(done);
        if (it == running.end())
            continue;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
            ReadAll(it->second.pipe, buffer.data(), size)) {
            collect(it->second.task, buffer.data());
        }
        close(it->second.pipe);
        running.erase(it);
    }
}

}  // namespace app
