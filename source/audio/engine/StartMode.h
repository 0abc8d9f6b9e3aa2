#pragma once

namespace tavrel
{
/** When the stage starts while the host's transport runs. The values are saved in projects. */
enum class StartMode
{
    atOnce = 0,
    nextBeat = 1,
    nextBar = 2
};
} // namespace tavrel
