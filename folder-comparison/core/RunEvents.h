#pragma once
// How a long run talks to its window: the bar gauge, handing pending events on, and which
// rows it changed or removed so the list on screen follows.
#include <cstddef>

namespace sondrak {

class RunEvents {
public:
    virtual ~RunEvents() = default;
    virtual void SetProgress(double /*percent*/) {}
    virtual void HandEventsOn() {}
    // The "schnellere Ausführung" box, read at each point where events could be handed on.
    virtual bool Faster() const { return false; }
    virtual void RowChanged(std::size_t /*row*/) {}
    virtual void RowRemoved(std::size_t /*row*/) {}
};

}  // namespace sondrak
