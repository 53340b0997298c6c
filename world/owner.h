#pragma once

namespace brimtal {

// A side. Map files store these numbers and may hold higher ones: further sides that nobody commands.
enum class Owner { Neutral = 0, Player1 = 1, Player2 = 2 };

}  // namespace brimtal
