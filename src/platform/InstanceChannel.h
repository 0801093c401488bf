#pragma once

#include <QString>

#include <functional>

namespace vidora {

// How a second start reaches the program that runs already: the running one listens, a second
// start hands it its argument (an empty one asks it only to come forward) and ends.
class InstanceChannel {
public:
    enum class Handover { Delivered, NoAnswer };

    virtual ~InstanceChannel() = default;
    // Listens from now on: each second start's argument reaches `received` on the UI thread,
    // after the second start has had its answer. Calling it again replaces the receiver.
    virtual void listen(std::function<void(const QString& argument)> received) = 0;
    // Hands `argument` to the running program and waits, running the event loop, until it
    // answers that it has it, at most `timeoutMs`. NoAnswer: nothing listens, or the running
    // program did not answer in time.
    virtual Handover handOver(const QString& argument, int timeoutMs) = 0;
};

// For a platform without a way between processes: nobody listens, nobody answers.
class NullInstanceChannel : public InstanceChannel {
public:
    void listen(std::function<void(const QString&)>) override {}
    Handover handOver(const QString&, int) override { return Handover::NoAnswer; }
};

}  // namespace vidora
