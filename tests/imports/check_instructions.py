"""Checks that PlaxiNow.exe would run on an i486: disassembles every section
of the program that holds code, with the cross toolchain's objdump, and looks
for the instructions that came with the Pentium, the Pentium Pro or later
(conditional moves, fcomi, the multi-byte NOP, ud2, cpuid, rdtsc, ...) and
for anything on MMX or SSE registers. Usage: check_instructions.py OBJDUMP
PROGRAM. Prints how many instructions each section holds; exits 1 naming
every such mnemonic with its count and the functions that hold it."""

import collections
import re
import subprocess
import sys

import pe_image

# The words objdump writes before a mnemonic for the prefixes of the
# instruction.
PREFIXES = {"lock", "rep", "repe", "repz", "repne", "repnz", "cs", "ds", "es", "fs", "gs", "ss",
            "data16", "data32", "addr16", "addr32", "notrack", "bnd", "xacquire", "xrelease"}

# Mnemonics that the i486 lacks, as objdump spells them (AT&T syntax), with
# what they are.
LATER_MNEMONICS = (
    (r"cmov\w+", "a conditional move (Pentium Pro)"),
    (r"fcmov\w+", "a floating-point conditional move (Pentium Pro)"),
    (r"fu?com(i|ip|pi)", "a comparison into EFLAGS (Pentium Pro)"),
    (r"nop[wl]", "the multi-byte NOP (Pentium Pro)"),
    (r"ud[012][ab]?", "an undefined-instruction trap (Pentium Pro)"),
    (r"cpuid|rdtscp?|rdpmc|rdmsr|wrmsr|rsm", "a processor query (Pentium or later)"),
    (r"cmpxchg(8|16)b", "an eight-byte compare-exchange (Pentium)"),
    (r"sysenter|sysexit|syscall|sysretl?", "a fast system call (Pentium II or later)"),
    (r"endbr(32|64)", "a branch target mark (CET)"),
    (r"[lms]fence", "a fence (SSE, SSE2)"),
    (r"prefetch\w*", "a prefetch (3DNow!, SSE)"),
    (r"f?emms", "MMX state (MMX)"),
    (r"v?(ld|st)mxcsr", "the SSE control register (SSE)"),
    (r"fxsave\w*|fxrstor\w*|xsave\w*|xrstor\w*|xgetbv|xsetbv", "an extended state save (Pentium II or later)"),
    (r"fisttp\w*", "a truncating x87 store (SSE3)"),
    (r"movnti|clflush\w*|clwb|monitor|mwait", "an SSE2 or later instruction"),
    (r"popcnt\w*|lzcnt\w*|tzcnt\w*|movbe\w*|crc32\w*|rdrand|rdseed|adcx|adox", "a later extension"),
    (r"andn|bextr|blsi|blsmsk|blsr|bzhi|mulx|pdep|pext|rorx|sarx|shlx|shrx", "a bit manipulation (BMI)"),
)
LATER = [(re.compile(pattern + r"[lwq]?$"), what) for pattern, what in LATER_MNEMONICS]
# MMX (%mm0), SSE (%xmm0), AVX (%ymm0, %zmm0), AVX-512's masks and MPX's bounds.
LATER_REGISTER = re.compile(r"%([xyz]?mm\d+|k[0-7]\b|bnd\d)")

# The linker puts some data into .text: the lists of global constructors and
# destructors, and C++'s exception tables. Their bytes are never run, so what
# objdump makes of them is not counted.
DATA_IN_CODE = re.compile(r"_?__[CD]TOR_LIST__$|\.[cd]tors?(\..*)?$|\.gcc_exc(ept_table)?$")

SECTION_LINE = re.compile(r"^Disassembly of section (\S+):$")
SYMBOL_LINE = re.compile(r"^[0-9a-f]+ <(.+)>:$")
INSTRUCTION_LINE = re.compile(r"^\s*[0-9a-f]+:\t(.*)$")
MOST_FUNCTIONS_NAMED = 6


def disassembly(objdump, program, sections):
    """objdump's listing of the named sections, as lines."""
    command = [objdump, "--disassemble-all", "--no-show-raw-insn", "--wide", "--demangle"]
    for section in sections:
        command += ["--section", section]
    return subprocess.run(command + [program], check=True, stdout=subprocess.PIPE,
                          universal_newlines=True).stdout.splitlines()


def instruction_of(text):
    """(mnemonic, operands) of an instruction's text, past its prefixes."""
    words = text.split(None, 1)
    while len(words) == 2 and words[0] in PREFIXES:
        words = words[1].split(None, 1)
    if not words:
        return "", ""
    return words[0], (words[1] if len(words) == 2 else "")


def later_than_486(mnemonic, operands):
    """What the instruction is if the i486 lacks it, else None."""
    if mnemonic == "nop" and operands:
        return "the multi-byte NOP (Pentium Pro)"
    for pattern, what in LATER:
        if pattern.match(mnemonic):
            return what
    if LATER_REGISTER.search(operands):
        return "an instruction on MMX or SSE registers"
    return None


def scan(lines):
    """({section: instructions}, {mnemonic: [what, count, [functions]]},
    lines of data skipped)."""
    counts = collections.OrderedDict()
    faults = {}
    section = function = None
    data_lines = 0
    for line in lines:
        match = SECTION_LINE.match(line)
        if match:
            section = match.group(1)
            counts[section] = 0
            continue
        match = SYMBOL_LINE.match(line)
        if match:
            function = match.group(1)
            continue
        match = INSTRUCTION_LINE.match(line)
        if not match or section is None:
            continue
        if function is not None and DATA_IN_CODE.match(function):
            data_lines += 1
            continue
        counts[section] += 1
        mnemonic, operands = instruction_of(match.group(1))
        what = later_than_486(mnemonic, operands)
        if what:
            fault = faults.setdefault(mnemonic, [what, 0, []])
            fault[1] += 1
            if function not in fault[2]:
                fault[2].append(function)
    return counts, faults, data_lines


def main(arguments):
    if len(arguments) != 3:
        print(__doc__)
        return 2
    objdump, program = arguments[1:]
    sections = pe_image.PeImage(program).executable_sections
    if not sections:
        print("FAULT: %s has no section that holds code" % program)
        return 1
    counts, faults, data_lines = scan(disassembly(objdump, program, sections))
    missing = [section for section in sections if not counts.get(section)]
    for section, count in counts.items():
        print("%s: %d instructions" % (section, count))
    if data_lines:
        print("not counted: %d lines of constructor lists and exception tables, which are data" % data_lines)
    for section in missing:
        print("FAULT: objdump disassembled no instruction of section %s" % section)
    for mnemonic, (what, count, functions) in sorted(faults.items(), key=lambda item: (-item[1][1], item[0])):
        named = ", ".join(functions[:MOST_FUNCTIONS_NAMED])
        if len(functions) > MOST_FUNCTIONS_NAMED:
            named += " and %d more" % (len(functions) - MOST_FUNCTIONS_NAMED)
        print("FAULT: %s: %d, %s, which the i486 lacks (in %s)" % (mnemonic, count, what, named))
    if missing or faults:
        return 1
    print("every instruction is one the i486 has")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
