/*
 * Prints one line to standard output and returns zero.
 */
#include <cstdio>

int main() {
  std::puts("starspin");
  return 0;
}
