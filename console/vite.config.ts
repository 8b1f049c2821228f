import { defineConfig } from 'vitest/config';
import { compiledCatalogs } from './build-tools/catalogCompiler';

// The console is served from /qvgui/ by the console server, which embeds ../web at build time.
// Relative references keep the page working under any prefix that ends in a slash.
export default defineConfig({
  base: './',
  plugins: [compiledCatalogs()],
  build: {
    outDir: '../web',
    emptyOutDir: true,
    assetsDir: 'assets',
    chunkSizeWarningLimit: 1300,
    // Every browser the console supports knows modulepreload.
    modulePreload: { polyfill: false },
    rolldownOptions: {
      // MUI marks its modules "use client", which means nothing in a browser-only bundle.
      onwarn(warning, warn) {
        if (warning.code === 'MODULE_LEVEL_DIRECTIVE') return;
        warn(warning);
      },
      output: {
        codeSplitting: {
          groups: [
            // The libraries the sign-in page needs (React, MUI, Emotion, Redux, react-intl, the
            // router, axios) in one chunk that every later chunk shares; libraries only later
            // parts use travel with those parts.
            { name: 'vendor', test: /[\\/]node_modules[\\/]/, tags: ['$initial'] },
          ],
        },
      },
    },
  },
  test: {
    environment: 'jsdom',
    globals: true,
    include: ['src/**/*.test.{ts,tsx}', 'build-tools/**/*.test.ts'],
    setupFiles: ['src/test/setup.ts'],
    // Component tests render whole dialogs; on a busy shared machine 5 s is too tight.
    testTimeout: 20000,
  },
});
