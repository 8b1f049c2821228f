// Prints where a CPU profile (.cpuprofile, as CDP's Profiler.stop gives it) spent its time: the
// functions with the most self time, and the total time under a few functions of interest.
//   node bench/tree/profileSummary.mjs FILE [TOP] [NAME...]
import { readFileSync } from 'node:fs';

const [file, top = '25', ...names] = process.argv.slice(2);
const profile = JSON.parse(readFileSync(file, 'utf8'));
const byId = new Map(profile.nodes.map((node) => [node.id, node]));
const self = new Map();
for (let i = 0; i < profile.samples.length; i++) {
  const id = profile.samples[i];
  self.set(id, (self.get(id) ?? 0) + (profile.timeDeltas[i + 1] ?? 0));
}
const label = (node) => {
  const { functionName, url, lineNumber } = node.callFrame;
  return `${functionName || '(anonymous)'} ${url.split('/').pop()}:${lineNumber + 1}`;
};
const selfByLabel = new Map();
for (const [id, time] of self) {
  const key = label(byId.get(id));
  selfByLabel.set(key, (selfByLabel.get(key) ?? 0) + time);
}
const total = [...self.values()].reduce((a, b) => a + b, 0);
const ms = (us) => (us / 1000).toFixed(0).padStart(7);
console.log(`${ms(total)} ms sampled`);
for (const [key, time] of [...selfByLabel].sort((a, b) => b[1] - a[1]).slice(0, Number(top))) console.log(`${ms(time)}  ${key}`);

// Total time (self plus callees) under every node whose function name is one of `names`, each
// sample counted once even where such functions nest.
if (names.length > 0) {
  const parent = new Map();
  for (const node of profile.nodes) for (const child of node.children ?? []) parent.set(child, node.id);
  const under = new Map(names.map((name) => [name, 0]));
  for (const [id, time] of self) {
    const seen = new Set();
    for (let at = id; at !== undefined; at = parent.get(at)) {
      const name = byId.get(at).callFrame.functionName;
      if (under.has(name) && !seen.has(name)) {
        seen.add(name);
        under.set(name, under.get(name) + time);
      }
    }
  }
  console.log('total under:');
  for (const [name, time] of under) console.log(`${ms(time)}  ${name}`);
}
