// The least that a program with SDL and OpenGL ES can do, for the bench to compare the game with. It shows one black
// frame, says so, and stays until it is told to end.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>

int main()
{
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, 640, 1136, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }

    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    std::puts("The first picture is on the screen");
    std::fflush(stdout);

    // SDL turns SIGTERM into a quit event, but one that comes just before the wait would not end it.
    SDL_Event event{};
    while (!SDL_WaitEventTimeout(&event, 100) || event.type != SDL_QUIT) {}
    SDL_Quit();
}
