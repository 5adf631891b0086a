// The floor for a round trip through a pipe: a child that copies its input to its output.
#include <unistd.h>

int main()
{
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0)
            return 0;
        for (ssize_t done = 0; done < got;) {
            const ssize_t wrote = ::write(STDOUT_FILENO, buffer + done, static_cast<size_t>(got - done));
            if (wrote <= 0)
                return 1;
            done += wrote;
        }
    }
}
