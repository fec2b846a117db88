#pragma once
inline constexpr int kAnswer = 6;
