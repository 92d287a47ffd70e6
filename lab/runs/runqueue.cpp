/*
 * Runs a list of specs, either one after another in this process or each in a forked child. A
 * child does the same work through runHere, sends its outcome through a pipe as bytes and exits
 * with 0; the parent's poll loop gathers the bytes and unpacks them once the pipe is closed.
 * Outcomes that come in early wait in a map, so that the caller gets them in the order of the
 * specs. Packing and unpacking must name the same fields in the same order, as the bytes carry no
 * tags.
 */
#include "lab/runs/runqueue.h"

#include "gas/constants.h"
#include "lab/measurement/exactmeasurement.h"
#include "lab/measurement/measureby.h"
#include "lab/text/labtext.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <type_traits>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The longest the parent waits on silent children before it looks at the interrupt flag and tells
// progress again.
constexpr int pollMilliseconds = 50;

static_assert(std::is_trivially_copyable_v<Measurement>, "sent through a pipe as its bytes");

// The values are given by position, so their order has to follow RunControl's.
RunControl controlFor(const RunSpec& spec, const QueueSettings& settings, Distributions* into)
{
    return {settings.steps, spec.stepNanoseconds * nanometre,
            spec.seed,      settings.interrupted,
            nullptr,        into,
            spec.setting};
}

// The outcome as bytes, for the way back from a child process that runs the same program.
class Packer
{
public:
    // Copies the object's own memory, so it fits only types that hold no pointer to data
    // elsewhere. Vectors and SpeciesDistributions take the overloads below, which win over the
    // template.
    template <typename T> void put(const T& value)
    {
        const char* bytes = reinterpret_cast<const char*>(&value);
        data.insert(data.end(), bytes, bytes + sizeof value);
    }
    void put(const std::vector<double>& values)
    {
        // The length goes first so that the reader knows how much follows: with an 8-byte size,
        // three doubles take 8 + 24 = 32 bytes, and an empty vector takes 8.
        put(values.size());
        if (values.empty())
            return;
        const char* bytes = reinterpret_cast<const char*>(values.data());
        data.insert(data.end(), bytes, bytes + values.size() * sizeof(double));
    }
    void put(const SpeciesDistributions& s)
    {
        put(s.mass);
        put(s.speeds);
        put(s.paths);
        put(s.energies);
    }
    std::vector<char> data;
};

// Reads values back in the order Packer put them. It keeps a reference to the bytes, which must
// outlive it, and after the first failed read it takes nothing more.
class Unpacker
{
public:
    explicit Unpacker(const std::vector<char>& data) : data(data) {}

    template <typename T> void get(T& value) { take(&value, sizeof value); }
    void get(std::vector<double>& values)
    {
        std::size_t size = 0;
        get(size);
        // The length is held against the bytes left before memory is asked for, so a damaged one
        // cannot demand a huge vector: with 24 bytes left, 3 doubles are accepted and a claim of 4
        // gives an empty vector.
        values.assign(ok && size <= (data.size() - at) / sizeof(double) ? size : 0, 0.0);
        take(values.data(), values.size() * sizeof(double));
    }
    void get(SpeciesDistributions& s)
    {
        get(s.mass);
        get(s.speeds);
        get(s.paths);
        get(s.energies);
    }
    // Bytes left over count as a failure just as missing ones do.
    bool complete() const { return ok && at == data.size(); }

private:
    void take(void* into, std::size_t size)
    {
        // Compared with what is left, since at + size could overflow; at never passes the end, so
        // the subtraction cannot wrap.
        ok = ok && size <= data.size() - at;
        if (ok && size > 0)
            std::memcpy(into, data.data() + at, size);
        at += ok ? size : 0;
    }

    const std::vector<char>& data;
    std::size_t at = 0;
    bool ok = true;
};

} // namespace

std::vector<char> outcomeBytes(const RunOutcome& o)
{
    Packer p;
    p.put(o.measurement);
    p.put(o.compared);
    p.put(o.exact);
    p.put(o.distributions.first);
    p.put(o.distributions.second);
    p.put(o.distributions.times);
    p.put(o.distributions.meanEnergy);
    return p.data;
}

bool outcomeFromBytes(const std::vector<char>& data, RunOutcome& o)
{
    Unpacker u(data);
    u.get(o.measurement);
    u.get(o.compared);
    u.get(o.exact);
    u.get(o.distributions.first);
    u.get(o.distributions.second);
    u.get(o.distributions.times);
    u.get(o.distributions.meanEnergy);
    return u.complete();
}

namespace {

// The run's last measurement: the exact engine's when comparing.
const Measurement& lastOf(const RunOutcome& o)
{
    return o.compared ? o.exact : o.measurement;
}

// Dividing by nanometre turns seconds into nanoseconds, the reverse of controlFor. The failure
// text also ends the loop in runInChildren, so it must not be empty.
QueueEnd stalledEnd(int run, const Measurement& m)
{
    QueueEnd end;
    end.complete = false;
    end.interruptedStep = m.stepsDone;
    end.gasFault = true;
    end.failure =
        LabText::tr("run %1: the exact engine stalled after %2 ns: its discs kept meeting at "
                    "one instant, so that its time could not advance; the set-up holds discs "
                    "that cannot part, such as two overlapping discs pressed between opposite "
                    "walls; use a larger box, fewer or smaller discs, or --method step")
            .arg(run + 1)
            .arg(double(m.stepsDone) * m.stepSeconds / nanometre, 0, 'g', 4);
    return end;
}

// The failure stays empty, which tells an interrupt from a run that could not finish.
QueueEnd interruptedEnd(int run, const Measurement& m)
{
    QueueEnd end;
    end.complete = false;
    end.interruptedRun = run;
    end.interruptedStep = m.stepsDone;
    return end;
}

RunOutcome runHere(const RunSpec& spec, const QueueSettings& settings,
                   const std::function<void(long long)>& progress)
{
    RunOutcome o;
    // The control may point into o, so o has to stay in place until the measuring is over.
    RunControl control =
        controlFor(spec, settings, settings.distributions ? &o.distributions : nullptr);
    control.progress = progress;
    o.measurement = measureBy(settings.method, spec.point, control);
    // After an interrupted first run compared stays false, so lastOf gives the measurement that
    // was cut short.
    if (settings.compare && o.measurement.complete) {
        // The distributions belong to the method's run; the exact engine must not gather into them
        // as well.
        control.distributions = nullptr;
        o.exact = measureExactly(spec.point, control);
        o.compared = true;
    }
    return o;
}

bool writeAll(int fd, const std::vector<char>& data)
{
    std::size_t at = 0;
    while (at < data.size()) {
        // A pipe may take only some of the bytes at a time, so the write goes on from where the
        // last one stopped; one broken off by a signal is tried again.
        const ssize_t n = write(fd, data.data() + at, data.size() - at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += std::size_t(n);
    }
    return true;
}

// A run in a child process, and what has come back from it so far.
struct Child
{
    pid_t pid;
    int pipe;
    std::vector<char> received;
};

// Starts the run in a child process that writes its outcome into a pipe and leaves without
// running the parent's exit handlers or flushing its buffers. The child ends with the parent,
// however the parent ends, even where the parent was gone before the child could ask.
bool startChild(const RunSpec& spec, const QueueSettings& settings, Child& child)
{
    int ends[2];
    if (pipe(ends) != 0)
        return false;
    // Taken before the fork for the child to compare: a parent that died before prctl took effect
    // sends no signal, but getppid then gives another number.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        close(ends[0]);
        close(ends[1]);
        return false;
    }
    if (pid == 0) {
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
            _exit(1);
        close(ends[0]);
        const RunOutcome o = runHere(spec, settings, nullptr);
        // A stalled outcome is sent too, as the parent builds its message from it; an interrupted
        // one is not, and the child exits with 1.
        const bool sent = lastOf(o).complete || lastOf(o).stalled;
        _exit(sent && writeAll(ends[1], outcomeBytes(o)) ? 0 : 1);
    }
    // While the parent held this end open, reading would never come to the end of the file. It is
    // closed before the next fork, so no later child inherits it.
    close(ends[1]);
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    child = Child{pid, ends[0], {}};
    return true;
}

// Reads what the child has written; false once it has closed its end.
bool readFrom(Child& child)
{
    char buffer[65536];
    // Takes what is there, up to one buffer, so a long result needs several calls. A read broken
    // off by a signal counts as still open.
    const ssize_t n = read(child.pipe, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
        return true;
    if (n <= 0)
        return false;
    child.received.insert(child.received.end(), buffer, buffer + n);
    return true;
}

// Blocks until the child is gone and reaps it, so it is called once for each child, after its pipe
// has closed or it has been killed. Death by a signal is not a good end.
bool exitedWell(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whether a child the queue leaves had finished its run, its whole result then read. A child
// writes only once its run is done, so one that has begun is let finish writing, however long
// its result; one that has written nothing is still running, and is killed.
bool endedWell(Child& child)
{
    pollfd written{child.pipe, POLLIN, 0};
    // The poll returns at once. It also reports a child that closed its pipe without writing; the
    // exit status then decides.
    if (!child.received.empty() || poll(&written, 1, 0) > 0) {
        while (readFrom(child)) {
        }
        return exitedWell(child.pid);
    }
    kill(child.pid, SIGKILL);
    // Waited for even though it was killed, so that no zombie stays behind.
    exitedWell(child.pid);
    return false;
}

QueueEnd runSerially(const QVector<RunSpec>& specs, const QueueSettings& settings,
                     const std::function<void(int, const RunOutcome&)>& finished,
                     const std::function<void(int, long long)>& progress)
{
    QueueEnd end;
    for (int i = 0; i < specs.size(); ++i) {
        const RunOutcome o = runHere(specs[i], settings, [&](long long step) {
            if (progress)
                progress(i, step);
        });
        const Measurement& last = lastOf(o);
        // The first run that does not complete ends the queue; those before it have already been
        // handed on.
        if (!last.complete) {
            end = last.stalled ? stalledEnd(i, last) : interruptedEnd(i, last);
            break;
        }
        finished(i, o);
    }
    return end;
}

QueueEnd runInChildren(const QVector<RunSpec>& specs, const QueueSettings& settings,
                       const std::function<void(int, const RunOutcome&)>& finished,
                       const std::function<void(int, long long)>& progress)
{
    QueueEnd end;
    std::map<int, Child> running;
    std::map<int, RunOutcome> waiting; // finished before a run ahead of them
    // next is the first run not yet started, delivered the next place to hand on, and done the
    // number of good outcomes received, in whatever order.
    int next = 0;
    int delivered = 0;
    int done = 0;
    const auto stopped = [&] { return settings.interrupted && settings.interrupted->load(); };
    while ((next < specs.size() || !running.empty()) && end.failure.isEmpty()) {
        while (!stopped() && next < specs.size() && int(running.size()) < settings.jobs) {
            Child child{};
            if (!startChild(specs[next], settings, child)) {
                // Out of processes or open files: the runs go on with the children there are.
                if (!running.empty())
                    break;
                // With no child running there is nothing to wait for that could free a process or
                // a file, so the queue gives up.
                end.failure = LabText::tr("cannot start a process for run %1: %2")
                                  .arg(next + 1)
                                  .arg(QString::fromLocal8Bit(std::strerror(errno)));
                break;
            }
            running.emplace(next++, std::move(child));
        }
        if (stopped())
            break;
        std::vector<pollfd> watched;
        std::vector<int> runs;
        for (const auto& [run, child] : running) {
            watched.push_back({child.pipe, POLLIN, 0});
            runs.push_back(run);
        }
        // Nothing came in time, or a signal broke the wait: going round again checks the interrupt
        // flag.
        if (poll(watched.data(), watched.size(), pollMilliseconds) <= 0) {
            if (progress)
                progress(done, 0);
            continue;
        }
        for (std::size_t k = 0; k < watched.size(); ++k) {
            Child& child = running.at(runs[k]);
            if (watched[k].revents == 0 || readFrom(child))
                continue;
            // The pipe is at its end, so the child has sent all it will and the wait for its exit
            // is short.
            close(child.pipe);
            RunOutcome o;
            const bool good = exitedWell(child.pid) && outcomeFromBytes(child.received, o);
            // Taken out here so that the clean-up after the loop does not wait for it again; child
            // refers into the map and must not be used from here on.
            running.erase(runs[k]);
            // A result that has come in is kept, even where an interrupt came with it.
            if (good && !lastOf(o).stalled) {
                waiting.emplace(runs[k], std::move(o));
                ++done;
                if (progress)
                    progress(done, 0);
                continue;
            }
            // An interrupted child also exits without a result, so after an interrupt that is no
            // failure.
            if (stopped())
                break;
            if (!good) {
                end.failure = LabText::tr("run %1 ended without its result").arg(runs[k] + 1);
                break;
            }
            end = stalledEnd(runs[k], lastOf(o));
            break;
        }
        // Hands on the unbroken row of outcomes: if run 1 is done before run 0 it waits, and when
        // run 0 arrives both go out and delivered becomes 2.
        for (auto first = waiting.begin(); first != waiting.end() && first->first == delivered;
             first = waiting.erase(first))
            finished(delivered++, first->second);
    }
    // Children are left here only after an interrupt or a failure; results already finished are
    // still gathered.
    for (auto& [run, child] : running) {
        RunOutcome o;
        if (endedWell(child) && outcomeFromBytes(child.received, o) && lastOf(o).complete)
            waiting.emplace(run, std::move(o));
        close(child.pipe);
    }
    // Counts only what the loop handed on in order. What still waits follows by ascending place,
    // as the map is sorted.
    end.complete = end.failure.isEmpty() && delivered == specs.size();
    for (const auto& [run, outcome] : waiting)
        finished(run, outcome);
    return end;
}

} // namespace

// The affinity mask can be narrower than the machine. Where it cannot be read the online
// processors are counted, and an error of -1 is raised to 1.
int availableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return std::max(1, CPU_COUNT(&cores));
    return std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
}

QueueEnd runQueue(const QVector<RunSpec>& specs, const QueueSettings& settings,
                  const std::function<void(int, const RunOutcome&)>& finished,
                  const std::function<void(int, long long)>& progress)
{
    // Eight jobs for a single spec give 1, so no process is forked; an empty list ends at once as
    // complete.
    if (std::min(settings.jobs, int(specs.size())) <= 1)
        return runSerially(specs, settings, finished, progress);
    return runInChildren(specs, settings, finished, progress);
}
