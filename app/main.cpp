#include <cstdio>

int main() {
    std::puts("Tarquela: the level book is built; there is no window yet.");
    return 0;
}
