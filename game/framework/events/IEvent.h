#pragma once
// The empty marker of every event type; the bus accepts only types derived from it.
struct IEvent {};
