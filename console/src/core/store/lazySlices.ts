// The slices that features inject when their code first loads. Each feature names its own entry by
// declaration merging, next to its slice:
//   declare module '../../core/store/lazySlices' {
//     export interface LazyLoadedSlices extends WithSlice<typeof extendSlice> {}
//   }
// eslint-disable-next-line @typescript-eslint/no-empty-object-type
export interface LazyLoadedSlices {}
