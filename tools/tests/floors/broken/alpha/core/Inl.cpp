#include "alpha/core/Table.inl"
