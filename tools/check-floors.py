#!/usr/bin/env python3
"""The floors of the house, checked from what the build itself knows.

    tools/check-floors.py [--partial] [BUILD_TREE ...]      (default: build/native build/win)

Each tree must be configured and built (--partial: only what is built is checked). Includes come from the compiler's dependency lists of every
object (ninja -t deps: every file the compiler opened, by real path), links from the link record
that cmake/Pandrel.cmake writes at each configuration (<tree>/pandrel-links.txt). The floors:
  - the platform includes and links nothing of the toolbox or a program; the toolbox nothing of a
    program; a program nothing of another program;
  - a core (a file in any core/ folder, and the platform's plain files: platform/codes/ and what
    the platform's libraries of the native build compile) includes no Windows header (a file of the
    compiler's folder of windows.h but the C and C++ standard library's own) and nothing of the
    project outside the cores; a core library links only cores and no Windows library;
  - an include names its file by its path from the root.
Each offence is named by file and line (or by target); the exit code is 1 then, 2 when a tree
cannot be read.
"""
import os
import re
import shlex
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# The standard library of C++ and of C: what they include of the compiler's folders is no
# Windows header, whatever folder it lies in.
STANDARD_HEADERS = """
algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex concepts
condition_variable coroutine deque exception execution expected filesystem format forward_list
fstream functional future initializer_list iomanip ios iosfwd iostream istream iterator latch limits
list locale map memory memory_resource mutex new numbers numeric optional ostream print queue random
ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span spanstream
sstream stack stacktrace stdexcept stop_token streambuf string string_view syncstream system_error
thread tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant
vector version cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal
cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype assert.h ctype.h errno.h
fenv.h float.h inttypes.h iso646.h limits.h locale.h math.h setjmp.h signal.h stdalign.h stdarg.h
stdbool.h stddef.h stdint.h stdio.h stdlib.h string.h tgmath.h time.h uchar.h wchar.h wctype.h
""".split()

# Libraries of the Windows compiler's folder that are the C and C++ runtime, not Windows.
RUNTIME_LIBRARIES = re.compile(
    r"^(m|pthread|winpthread|mingw32|mingwex|mingwthrd|moldname|gmon|msvcrt(-os)?|msvcr\d+\w*|ucrt(base|app)?)$")

LIBRARY_TYPES = {"STATIC_LIBRARY", "SHARED_LIBRARY", "MODULE_LIBRARY", "OBJECT_LIBRARY", "INTERFACE_LIBRARY"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
CONDITION = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif|else|endif)\b(.*)")


class Unreadable(Exception):
    pass


def run(command, cwd=None, stdin=None):
    done = subprocess.run(command, cwd=cwd, input=stdin, capture_output=True, text=True)
    if done.returncode != 0:
        raise Unreadable(f"{' '.join(command)}: {done.stderr.strip() or done.stdout.strip()}")
    return done.stdout


def includes_of(path, cache={}):
    """The #include lines of a file as (line, delimiter, name), outside comments and #if 0."""
    if path in cache:
        return cache[path]
    found = []
    frames = []  # per open #if: whether its branch is dead, whether a branch was surely taken
    in_comment = False
    try:
        with open(path, encoding="utf-8", errors="replace") as source:
            lines = source.read().splitlines()
    except OSError:
        lines = []
    for number, text in enumerate(lines, 1):
        # Comments out: a block comment may span lines, a line comment ends the line.
        plain = ""
        rest = text
        while rest:
            if in_comment:
                end = rest.find("*/")
                if end < 0:
                    rest = ""
                else:
                    in_comment = False
                    rest = rest[end + 2:]
            else:
                start = rest.find("/*")
                line_comment = rest.find("//")
                if line_comment >= 0 and (start < 0 or line_comment < start):
                    plain += rest[:line_comment]
                    rest = ""
                elif start >= 0:
                    plain += rest[:start] + " "
                    in_comment = True
                    rest = rest[start + 2:]
                else:
                    plain += rest
                    rest = ""
        condition = CONDITION.match(plain)
        if condition:
            kind, argument = condition.group(1), condition.group(2).strip()
            never, always = kind in ("if", "elif") and argument in ("0", "false"), argument in ("1", "true")
            if kind in ("if", "ifdef", "ifndef"):
                frames.append({"dead": never, "taken": kind == "if" and always})
            elif kind in ("elif", "else") and frames:
                frame = frames[-1]
                frame["dead"] = frame["taken"] or never
                frame["taken"] = frame["taken"] or (kind == "elif" and always)
            elif kind == "endif" and frames:
                frames.pop()
            continue
        if any(frame["dead"] for frame in frames):
            continue
        include = INCLUDE.match(plain)
        if include:
            found.append((number, include.group(1), include.group(2).strip()))
    cache[path] = found
    return found


class Tree:
    """One build tree: its targets and links, its objects' dependencies, its compiler's folders."""

    def __init__(self, path):
        self.path = os.path.realpath(path)
        if not os.path.isfile(os.path.join(self.path, "CMakeCache.txt")):
            raise Unreadable(f"{path}: no configured build tree")
        self.read_links()
        self.read_deps()
        self.read_search_folders()

    def read_links(self):
        record = os.path.join(self.path, "pandrel-links.txt")
        if not os.path.isfile(record):
            raise Unreadable(f"{record} is missing: configure the tree again (cmake/Pandrel.cmake writes it)")
        self.targets = {}
        with open(record, encoding="utf-8") as lines:
            _, windows, root, self.compiler = lines.readline().rstrip("\n").split("\t")
            self.windows = windows == "ON"
            self.root = os.path.realpath(root)
            for line in lines:
                name, kind, folder, sources, links = line.rstrip("\n").split("\t")
                self.targets[name] = {
                    "type": kind,
                    "folder": os.path.realpath(folder),
                    "sources": [os.path.realpath(s) for s in sources.split(";") if s],
                    "links": [item for item in links.split(";") if item],
                }

    def read_deps(self):
        """object -> the files its compiler opened, its source first, for every object built; and the
        objects of the project not built yet."""
        compiled = []
        for line in run(["ninja", "-C", self.path, "-t", "targets", "all"]).splitlines():
            output, _, rule = line.rpartition(": ")
            if re.match(r"^(C|CXX)_COMPILER__", rule):
                compiled.append(output)
        recorded = {}
        current = None
        for line in run(["ninja", "-C", self.path, "-t", "deps"]).splitlines():
            if not line.strip():
                continue
            if not line.startswith(" "):
                current = recorded.setdefault(line.split(": #deps", 1)[0], [])
            elif current is not None:
                current.append(os.path.realpath(os.path.join(self.path, line.strip())))
        # Only what the tree compiles now: the log may still hold objects of sources gone since.
        self.objects = {o: recorded[o] for o in compiled if o in recorded}
        # Objects of the project's own targets that were never built (googletest has some that the
        # build leaves out).
        self.unbuilt = [o for o in compiled if o not in recorded and self.target_of(o) in self.targets
                        and self.targets[self.target_of(o)]["folder"].startswith(self.root + os.sep)]

    def target_of(self, obj):
        found = re.search(r"CMakeFiles/([^/]+)\.dir/", obj)
        return found.group(1) if found else None

    def read_search_folders(self):
        """The compiler's own include folders, and on Windows its Windows headers and libraries."""
        listing = subprocess.run([self.compiler, "-xc++", "-E", "-v", "-"], input="", capture_output=True,
                                 text=True).stderr.splitlines()
        self.search = []
        inside = False
        for line in listing:
            if line.startswith("#include <...> search starts here"):
                inside = True
            elif line.startswith("End of search list"):
                inside = False
            elif inside:
                self.search.append(os.path.realpath(line.strip()))
        self.windows_headers = {}  # real path -> name in the include folder
        self.windows_libraries = set()
        if not self.windows:
            return
        sdk = next((f for f in self.search if os.path.isfile(os.path.join(f, "windows.h"))), None)
        if sdk is None:
            raise Unreadable(f"{self.compiler} has no windows.h in its include folders")
        for folder, _, files in os.walk(sdk):
            for name in files:
                self.windows_headers[os.path.realpath(os.path.join(folder, name))] = os.path.relpath(
                    os.path.join(folder, name), sdk)
        for standard in self.standard_closure():
            self.windows_headers.pop(standard, None)
        kernel = run([self.compiler, "-print-file-name=libkernel32.a"]).strip()
        for name in os.listdir(os.path.dirname(kernel)):
            library = re.match(r"^lib(.+?)(\.dll)?\.a$", name)
            if library and not RUNTIME_LIBRARIES.match(library.group(1)):
                self.windows_libraries.add(library.group(1).lower())

    def standard_closure(self):
        """Every file the standard headers include, compiled as the tree compiles its objects."""
        flags = ["-std=c++20"]
        for obj, files in self.objects.items():
            if not files or not files[0].startswith(self.root + os.sep):
                continue
            command = run(["ninja", "-C", self.path, "-t", "commands", "-s", obj]).strip().splitlines()
            if command:
                words = shlex.split(command[-1].split("&&")[-1])
                flags = [w for w in words if w.startswith(("-D", "-U", "-std="))]
                break
        probe = "".join(f"#if __has_include(<{h}>)\n#include <{h}>\n#endif\n" for h in STANDARD_HEADERS)
        made = run([self.compiler, *flags, "-xc++", "-M", "-"], stdin=probe)
        return {os.path.realpath(p) for p in made.replace("\\\n", " ").split() if p.startswith("/")}


class Floors:
    def __init__(self, trees):
        self.trees = trees
        self.root = trees[0].root
        for tree in trees:
            if tree.root != self.root:
                raise Unreadable(f"{tree.path} is a tree of {tree.root}, not of {self.root}")
        self.builds = [os.path.join(self.root, "build")] + [t.path for t in trees]
        self.find_programs()
        self.find_plain_platform()
        self.offences = set()

    # --- who owns what -------------------------------------------------------------------------

    def relative(self, path):
        """The path from the root of a file of the project; None for any other file."""
        if not path.startswith(self.root + os.sep):
            return None
        if any(path == b or path.startswith(b + os.sep) for b in self.builds):
            return None
        return os.path.relpath(path, self.root)

    def find_programs(self):
        """A program is the outermost folder below the root, other than the platform and the
        toolbox, where targets are made (demonstrations/ makes none: its folders are programs)."""
        folders = set()
        for tree in self.trees:
            for target in tree.targets.values():
                rel = self.relative(target["folder"])
                if rel and rel.split(os.sep)[0] not in ("platform", "toolbox"):
                    folders.add(rel)
        self.programs = sorted(f for f in folders if not any(f.startswith(o + os.sep) for o in folders))

    def owner(self, rel):
        """platform, toolbox, a program's folder, or None (the root's own files, tools/)."""
        if rel is None:
            return None
        first = rel.split(os.sep)[0]
        if first in ("platform", "toolbox"):
            return first
        return next((p for p in self.programs if rel == p or rel.startswith(p + os.sep)), None)

    def find_plain_platform(self):
        """The platform's plain files: platform/codes/ (the codes cores may name) and what the
        platform's libraries of the native build compile (in either tree)."""
        native = [t for t in self.trees if not t.windows]
        if not native:
            raise Unreadable("the native build tree is needed too: the platform's plain libraries are those it builds")
        self.plain_libraries = {n for tree in native for n, t in tree.targets.items()
                                if t["type"] in LIBRARY_TYPES and self.owner(self.relative(t["folder"])) == "platform"}
        self.plain_platform = set()
        for tree in self.trees:
            for obj, files in tree.objects.items():
                if tree.target_of(obj) in self.plain_libraries:
                    self.plain_platform.update(r for r in map(self.relative, files)
                                               if r and self.owner(r) == "platform")

    def is_core_file(self, rel):
        """A file of a core: in a core/ folder, or one of the platform's plain files."""
        parts = rel.split(os.sep)
        if parts[0] == "platform":
            return rel.startswith(os.path.join("platform", "codes") + os.sep) or rel in self.plain_platform
        return "core" in parts[:-1]

    def is_core_target(self, tree, name):
        """A core library: a <prefix>_core, a plain library of the platform, or one of core files."""
        target = tree.targets[name]
        if target["type"] not in LIBRARY_TYPES:
            return False
        if name.endswith("_core") or name in self.plain_libraries:
            return True
        rels = [self.relative(s) for s in target["sources"] if not s.endswith(".stamp")]
        return bool(rels) and all(r and self.is_core_file(r) for r in rels)

    # --- the judgements ------------------------------------------------------------------------

    def offend(self, where, why):
        self.offences.add(f"{where}: {why}")

    def owner_fault(self, own, other):
        """Why a file (or target) of `own` may not reach one of `other`; None where it may."""
        if own is None or other is None or own == other:
            return None
        if own == "platform":
            return "the platform includes the toolbox" if other == "toolbox" else "the platform includes a program"
        if other == "platform":
            return None
        if own == "toolbox":
            return "the toolbox includes a program"
        if other == "toolbox":
            return None
        return f"{own} includes another program"

    def core_fault(self, tree, path):
        """Why a core may not include this file; None where it may."""
        if path in tree.windows_headers:
            return "a core includes a Windows header"
        rel = self.relative(path)
        if rel is None or self.is_core_file(rel):
            return None
        parts = rel.split(os.sep)
        if "shell" in parts[:-1]:
            return "a core includes a shell header"
        if parts[0] == "platform":
            return "a core includes a window header of the platform"
        return "a core includes a file outside the cores"

    def resolve(self, tree, includer, delimiter, name, cache={}):
        """The file the compiler takes for an #include, the includer's folder first for quotes."""
        key = (tree.path, includer, delimiter, name)
        if key not in cache:
            folders = ([os.path.dirname(includer)] if delimiter == '"' else []) + [self.root] + tree.search
            cache[key] = next((os.path.realpath(os.path.join(f, name)) for f in folders
                               if os.path.isfile(os.path.join(f, name))), None)
        return cache[key]

    def shown(self, tree, path):
        """A file as the offences name it: from the root, or from its compiler folder."""
        rel = self.relative(path)
        if rel:
            return rel
        if path in tree.windows_headers:
            return f"<{tree.windows_headers[path]}>"
        folder = next((f for f in tree.search if path.startswith(f + os.sep)), None)
        return f"<{os.path.relpath(path, folder)}>" if folder else path

    def check_includes(self, tree):
        for obj, files in tree.objects.items():
            if not files:
                continue
            present = set(files)
            source = files[0]
            target = tree.target_of(obj)
            core_object = (self.relative(source) and self.is_core_file(self.relative(source))) or (
                target in tree.targets and self.is_core_target(tree, target))
            owner_placed = core_placed = False
            for includer in files:
                rel = self.relative(includer)
                if rel is None:
                    continue
                own = self.owner(rel)
                core_includer = self.is_core_file(rel) or (core_object and includer == source)
                for line, delimiter, name in includes_of(includer):
                    included = self.resolve(tree, includer, delimiter, name)
                    if included is None or included not in present:
                        continue  # not what this object's compiler opened
                    where = f"{rel}:{line}"
                    spelled = f"{delimiter}{name}{'>' if delimiter == '<' else chr(34)}"
                    reached = self.shown(tree, included)
                    written = spelled if reached.strip('<>"') == name else f"{spelled} = {reached}"
                    other_rel = self.relative(included)
                    if other_rel and name != other_rel.replace(os.sep, "/"):
                        self.offend(where, f'#include {spelled} names no path from the root: "{other_rel}"')
                    fault = self.owner_fault(own, self.owner(other_rel))
                    if fault:
                        owner_placed = True
                        self.offend(where, f"{fault} ({written})")
                    if core_includer:
                        fault = self.core_fault(tree, included)
                        if fault:
                            core_placed = True
                            self.offend(where, f"{fault} ({written})")
            # What the dependency list holds that no include line above accounts for (an include
            # through a macro, or through a header outside the project).
            source_rel = self.relative(source)
            own = self.owner(source_rel)
            if not owner_placed:
                for f in files:
                    fault = self.owner_fault(own, self.owner(self.relative(f)))
                    if fault:
                        self.offend(source_rel, f"{fault} ({self.shown(tree, f)}) by an include the check cannot place")
                        break
            if core_object and not core_placed:
                if source_rel and not self.is_core_file(source_rel):
                    self.offend(source_rel, f"the core {target} compiles a file outside the cores")
                    continue
                for f in files[1:]:
                    fault = self.core_fault(tree, f)
                    if fault:
                        self.offend(source_rel or source,
                                    f"{fault} ({self.shown(tree, f)}) by an include the check cannot place")
                        break

    def check_links(self, tree):
        windows_libraries = set().union(*(t.windows_libraries for t in self.trees))
        for name, target in tree.targets.items():
            own = self.owner(self.relative(target["folder"]))
            if own is None:
                continue
            core = self.is_core_target(tree, name)
            where = f"target {name} ({self.relative(target['folder'])})"
            for item in target["links"]:
                if item in tree.targets:
                    other = self.owner(self.relative(tree.targets[item]["folder"]))
                    fault = self.owner_fault(own, other)
                    if fault:
                        self.offend(where, f"{fault.replace('includes', 'links')} ({item})")
                    elif core and other is not None and not self.is_core_target(tree, item):
                        self.offend(where, f"a core links {item}, which is no core")
                    continue
                if item.startswith("$<"):  # a condition: what it links where it holds
                    item = item.rsplit(":", 1)[-1].rstrip(">")
                library = re.sub(r"^(-l|lib)|(\.dll)?\.(a|lib|so)$", "", os.path.basename(item)).lower()
                if core and library in windows_libraries:
                    self.offend(where, f"a core links the Windows library {item}")

    def check(self):
        for tree in self.trees:
            self.check_includes(tree)
            self.check_links(tree)
        return sorted(self.offences)


def main(arguments):
    partial = "--partial" in arguments
    arguments = [a for a in arguments if a != "--partial"]
    paths = arguments or [os.path.join(HERE, "..", "build", "native"), os.path.join(HERE, "..", "build", "win")]
    try:
        trees = [Tree(p) for p in paths]
        for tree in trees:
            if tree.unbuilt and not partial:
                raise Unreadable(f"{tree.path}: {len(tree.unbuilt)} objects are not built yet "
                                 f"({tree.unbuilt[0]}): build the tree first")
        offences = Floors(trees).check()
    except Unreadable as fault:
        print(f"check-floors: {fault}", file=sys.stderr)
        return 2
    for offence in offences:
        print(offence)
    if offences:
        print(f"check-floors: {len(offences)} offence(s) against the floors of the house", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
