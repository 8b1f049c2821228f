// Runs the browser tests: makes a throwaway certificate authority for the simulated nodes, then
// runs the e2e/*.test.mjs files with Node's test runner, as many side by side as the machine has cores
// (QV_E2E_JOBS overrides). Each file starts its own cluster and console server, so files never share
// state; the largest files start first so the last one to finish is a short one.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync, statSync } from 'node:fs';
import { availableParallelism, tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const repoRoot = path.resolve(here, '../..');
const buildDir = path.resolve(process.argv[2] ?? path.join(repoRoot, 'build'));

const certDir = mkdtempSync(path.join(tmpdir(), 'qv-e2e-certs-'));
const certs = spawnSync(path.join(repoRoot, 'scripts/make-certs.sh'), [certDir, 'node1', 'node2', 'node3'], { stdio: 'inherit' });
if (certs.status !== 0) {
  console.error('e2e: could not make the test certificates');
  process.exit(1);
}

const only = process.argv.slice(3);
const files = readdirSync(here)
  .filter((f) => f.endsWith('.test.mjs'))
  .filter((f) => only.length === 0 || only.some((o) => f.includes(o)))
  .map((f) => path.join(here, f))
  .sort((a, b) => statSync(b).size - statSync(a).size);
const jobs = Math.max(1, Number(process.env.QV_E2E_JOBS) || Math.min(availableParallelism(), 4));

const result = spawnSync(process.execPath, ['--test', `--test-concurrency=${jobs}`, '--test-reporter=spec', ...files], {
  stdio: 'inherit',
  env: { ...process.env, QV_BUILD_DIR: buildDir, QV_E2E_CERTS: certDir, QV_E2E_ARTIFACTS: path.join(buildDir, 'e2e-artifacts') },
});
rmSync(certDir, { recursive: true, force: true });
process.exit(result.status ?? 1);
