// The page tests' runner: a line for each check, PASS or FAIL with why, and at the end how
// many failed, in the exit code too. ONLY=<part of a name> runs only the checks whose names
// hold it, while working on one.
export function checks(kind) {
  let failures = 0;
  return {
    async check(name, body) {
      if (process.env.ONLY && !name.includes(process.env.ONLY)) return;
      try {
        await body();
        console.log(`PASS ${name}`);
      } catch (error) {
        failures++;
        console.log(`FAIL ${name}: ${error.message}`);
      }
    },
    finish() {
      console.log(failures ? `${failures} ${kind} check(s) failed` : `all ${kind} checks passed`);
      process.exit(failures ? 1 : 0);
    },
  };
}

// Throws, saying `what` and both values, when `got` is not `want` (compared as JSON).
export function expectEqual(got, want, what) {
  if (JSON.stringify(got) !== JSON.stringify(want)) throw new Error(`${what}: got ${JSON.stringify(got)}, wanted ${JSON.stringify(want)}`);
}
