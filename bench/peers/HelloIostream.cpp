// The peer of the start-up figure: the least a C++ program does to start and print a line.
#include <iostream>

int main() {
    std::cout << "hello" << std::endl;
    return 0;
}
