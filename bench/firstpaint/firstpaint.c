/*
 * firstpaint: starts a program and measures, from outside the process, how long it takes
 * until its first top-level window shows its first pixels, and how much memory it needed.
 *
 *   firstpaint [--settle MS] [--timeout MS] [--shot FILE.ppm] [--term-wait MS] -- PROGRAM [ARGS...]
 *
 * The clock (CLOCK_MONOTONIC) is read just before fork(); the child execs PROGRAM in a
 * process group of its own. The watcher listens on the root window for new top-level
 * windows, puts a DAMAGE watch on each as it is created, and takes the time of the first
 * damage on a window that has been mapped. That is the moment the program's first frame
 * reached the X server (a Qt window has no server-drawn background, so nothing else
 * damages it). After --settle milliseconds more (default 400) it reads VmHWM and VmRSS
 * from /proc/PID/status, optionally saves the window as a PPM picture, and kills the
 * process group. With --term-wait the program first gets SIGTERM and up to that many
 * milliseconds to exit by itself (a profiler running it then writes its figures).
 *
 * One line goes to standard output:
 *   first_paint_ms=123.456 map_ms=120.001 cpu_ms=98.765 vmhwm_kb=51234 vmrss_kb=50111 window=0x200003 size=497x300
 * cpu_ms is the CPU time all the program's threads had used by the first frame.
 * Exit status: 0 on success, 2 on a time-out or an early exit of the program, 1 on misuse.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <dirent.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#define MAX_WINDOWS 64

struct watched {
    Window window;
    Damage damage;
    int mapped;
    int width, height;
};

static struct watched windows[MAX_WINDOWS];
static int window_count;

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1e3 + (double)ts.tv_nsec / 1e6;
}

static struct watched *find(Window window)
{
    for (int i = 0; i < window_count; ++i)
        if (windows[i].window == window)
            return &windows[i];
    return NULL;
}

/* A window can vanish between its creation and our requests about it. */
static int ignore_x_errors(Display *display, XErrorEvent *error)
{
    (void)display;
    (void)error;
    return 0;
}

static long status_field(pid_t pid, const char *name)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *file = fopen(path, "r");
    if (!file)
        return -1;
    char line[256];
    long value = -1;
    const size_t length = strlen(name);
    while (fgets(line, sizeof line, file)) {
        if (strncmp(line, name, length) == 0 && line[length] == ':') {
            value = strtol(line + length + 1, NULL, 10);
            break;
        }
    }
    fclose(file);
    return value;
}

/* CPU time the process's threads have had so far, in milliseconds, or -1. */
static double cpu_ms(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR *tasks = opendir(path);
    if (!tasks)
        return -1;
    double total = 0;
    struct dirent *entry;
    while ((entry = readdir(tasks))) {
        if (entry->d_name[0] == '.')
            continue;
        char stat_path[320];
        snprintf(stat_path, sizeof stat_path, "/proc/%d/task/%s/schedstat", (int)pid, entry->d_name);
        FILE *file = fopen(stat_path, "r");
        if (!file)
            continue;
        unsigned long long on_cpu_ns = 0;
        if (fscanf(file, "%llu", &on_cpu_ns) == 1)
            total += (double)on_cpu_ns / 1e6;
        fclose(file);
    }
    closedir(tasks);
    return total;
}

static void save_ppm(Display *display, Window window, const char *path)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return;
    XImage *image =
        XGetImage(display, window, 0, 0, (unsigned)attributes.width, (unsigned)attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return;
    FILE *file = fopen(path, "wb");
    if (file) {
        fprintf(file, "P6\n%d %d\n255\n", attributes.width, attributes.height);
        for (int y = 0; y < attributes.height; ++y) {
            for (int x = 0; x < attributes.width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                const unsigned char rgb[3] = {(unsigned char)((pixel & image->red_mask) >> 16),
                                              (unsigned char)((pixel & image->green_mask) >> 8),
                                              (unsigned char)(pixel & image->blue_mask)};
                fwrite(rgb, 1, 3, file);
            }
        }
        fclose(file);
    }
    XDestroyImage(image);
}

/* Drains X events for up to `wait_ms`; returns early once `stop` is set. */
static void pump(Display *display, int damage_event, double deadline, int *stop, pid_t child, Window *painted,
                 double *paint_at, double *map_at, double *cpu_at_paint, int *child_gone)
{
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const double at = now_ms();
            if (event.type == CreateNotify) {
                const XCreateWindowEvent *created = &event.xcreatewindow;
                if (created->parent == DefaultRootWindow(display) && window_count < MAX_WINDOWS &&
                    !find(created->window)) {
                    struct watched *w = &windows[window_count++];
                    w->window = created->window;
                    w->mapped = 0;
                    w->width = created->width;
                    w->height = created->height;
                    w->damage = XDamageCreate(display, created->window, XDamageReportNonEmpty);
                }
            } else if (event.type == MapNotify) {
                struct watched *w = find(event.xmap.window);
                if (w) {
                    w->mapped = 1;
                    if (*map_at < 0)
                        *map_at = at;
                }
            } else if (event.type == ConfigureNotify) {
                struct watched *w = find(event.xconfigure.window);
                if (w) {
                    w->width = event.xconfigure.width;
                    w->height = event.xconfigure.height;
                }
            } else if (event.type == damage_event + XDamageNotify) {
                const XDamageNotifyEvent *damaged = (const XDamageNotifyEvent *)&event;
                struct watched *w = find(damaged->drawable);
                if (w) {
                    XDamageSubtract(display, w->damage, None, None);
                    if (w->mapped && *painted == None) {
                        *painted = w->window;
                        *paint_at = at;
                        *cpu_at_paint = cpu_ms(child);
                        *stop = 1;
                    }
                }
            }
        }
        if (*stop)
            return;
        int status;
        if (!*child_gone && waitpid(child, &status, WNOHANG) == child) {
            *child_gone = 1;
            return;
        }
        const double left = deadline - now_ms();
        if (left <= 0)
            return;
        struct pollfd p = {fd, POLLIN, 0};
        poll(&p, 1, left > 20 ? 20 : (int)left + 1);
    }
}

int main(int argc, char **argv)
{
    int settle_ms = 400;
    int term_wait_ms = 0;
    int timeout_ms = 20000;
    const char *shot = NULL;
    int i = 1;
    for (; i < argc; ++i) {
        if (strcmp(argv[i], "--settle") == 0 && i + 1 < argc)
            settle_ms = atoi(argv[++i]);
        else if (strcmp(argv[i], "--timeout") == 0 && i + 1 < argc)
            timeout_ms = atoi(argv[++i]);
        else if (strcmp(argv[i], "--term-wait") == 0 && i + 1 < argc)
            term_wait_ms = atoi(argv[++i]);
        else if (strcmp(argv[i], "--shot") == 0 && i + 1 < argc)
            shot = argv[++i];
        else if (strcmp(argv[i], "--") == 0) {
            ++i;
            break;
        } else
            break;
    }
    if (i >= argc) {
        fprintf(stderr, "usage: firstpaint [--settle MS] [--timeout MS] [--shot FILE.ppm] [--term-wait MS] "
                        "-- PROGRAM [ARGS...]\n");
        return 1;
    }

    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "firstpaint: cannot open the display\n");
        return 1;
    }
    int damage_event, damage_error;
    if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
        fprintf(stderr, "firstpaint: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignore_x_errors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    fflush(NULL);
    const double start = now_ms();
    const pid_t child = fork();
    if (child < 0) {
        perror("firstpaint: fork");
        return 1;
    }
    if (child == 0) {
        setpgid(0, 0);
        close(ConnectionNumber(display));
        execvp(argv[i], &argv[i]);
        fprintf(stderr, "firstpaint: cannot run %s: %s\n", argv[i], strerror(errno));
        _exit(127);
    }
    setpgid(child, child);

    Window painted = None;
    double paint_at = -1, map_at = -1, cpu_at_paint = -1;
    int stop = 0, child_gone = 0;
    pump(display, damage_event, start + timeout_ms, &stop, child, &painted, &paint_at, &map_at, &cpu_at_paint,
         &child_gone);

    int result = 0;
    if (painted == None) {
        fprintf(stderr, "firstpaint: %s\n",
                child_gone ? "the program ended before it painted" : "no window painted in time");
        result = 2;
    } else {
        /* Let the program finish what it does after its first frame, then read its peak. */
        int never = 0;
        Window unused = None;
        double unused_at = -1, unused_map = -1, unused_cpu = -1;
        pump(display, damage_event, now_ms() + settle_ms, &never, child, &unused, &unused_at, &unused_map, &unused_cpu,
             &child_gone);
        const long hwm = status_field(child, "VmHWM");
        const long rss = status_field(child, "VmRSS");
        if (child_gone || hwm < 0) {
            fprintf(stderr, "firstpaint: the program ended before its memory was read\n");
            result = 2;
        } else {
            const struct watched *w = find(painted);
            XWindowAttributes attributes;
            int width = w ? w->width : 0, height = w ? w->height : 0;
            if (XGetWindowAttributes(display, painted, &attributes)) {
                width = attributes.width;
                height = attributes.height;
            }
            if (shot)
                save_ppm(display, painted, shot);
            printf("first_paint_ms=%.3f map_ms=%.3f cpu_ms=%.3f vmhwm_kb=%ld vmrss_kb=%ld window=0x%lx size=%dx%d\n",
                   paint_at - start, map_at - start, cpu_at_paint, hwm, rss, (unsigned long)painted, width, height);
        }
    }

    if (term_wait_ms > 0 && !child_gone) {
        kill(child, SIGTERM);
        const double deadline = now_ms() + term_wait_ms;
        while (!child_gone && now_ms() < deadline) {
            if (waitpid(child, NULL, WNOHANG) == child)
                child_gone = 1;
            else
                usleep(10000);
        }
    }
    kill(-child, SIGKILL);
    if (!child_gone) {
        kill(child, SIGKILL);
        waitpid(child, NULL, 0);
    }
    XCloseDisplay(display);
    return result;
}
