// The extend wizard's flow: opening and restarting, the first population by entry mode, the
// template and target choices, and the work behind Next and Execute on each step.
import { createSelector } from '@reduxjs/toolkit';
import { useCallback, useEffect, useRef, useState } from 'react';
import { uiActions } from '../../core/shell/uiSlice';
import type { RootState } from '../../core/store/appThunk';
import { useAppDispatch, useAppSelector, useAppStore } from '../../core/store/hooks';
import { allStatusSelector, allStatusSystemsOrderedSelector, commpathsSelector, loadingSelector } from '../../core/store/qv/qvSelectors';
import { findKitDescriptorById } from '../../kits/registry';
import { duplicateTargetTagGroups } from '../kitform/extendFormErrors';
import { useResetAfterClose } from '../actions/useResetAfterClose';
import type { CrossErrorGroup, FieldErrors } from '../kitform/types';
import { isValidAnswer } from '../kitform/types';
import {
  childrenFirst, equivalentOn, extendableResources, findResource, hierarchyRoots, orderHierarchyTags, targetCandidates,
} from './extendLookups';
import { extendActions, extendFormValueSelector, extendStateSelector } from './extendSlice';
import { UNIMPLEMENTED, type ServerAndTag } from './extendState';
import {
  extendResource, getPriorityDefault, getUpdatedTargetPriority, preExtendResource, setDefaultKitExtendFormValues,
  validKitExtendForms, validatePreExtendResourceForm,
} from './extendThunks';

export const EXTEND_STEP = { SELECT: 0, PREEXTEND: 1, ADVANCED: 2, CONFIRM: 3, RESULT: 4 } as const;

const PRIORITY_FIELDS = ['template_priority', 'target_priority'];

/** The signed-in servers in their usual (column) order. */
export const signedInServers = createSelector(
  [allStatusSystemsOrderedSelector, (state: RootState) => state.user.signInProgress],
  (systems, progress) => systems.map((s) => s.name).filter((name) => progress[name] === 'Authenticated'),
);

/** The equivalent of a tag on a server: the tag itself there, else the remote tag of an equivalency naming that server. */
function equivalentAnywhere(allStatus: RootState['qv']['allStatus'], servers: string[], tag: string, server: string): string | undefined {
  if (findResource(allStatus, server, tag)) return tag;
  for (const other of servers) {
    const remote = equivalentOn(allStatus, other, tag, server);
    if (remote && findResource(allStatus, other, tag)) return remote;
  }
  return undefined;
}

export interface ExtendWizardProps {
  open: boolean;
  server?: string;
  resource?: string;
  onReload: () => void;
}

export function useExtendWizard({ open, server, resource, onReload }: ExtendWizardProps) {
  const dispatch = useAppDispatch();
  const store = useAppStore();
  const form = useAppSelector(extendFormValueSelector);
  const extendLoading = useAppSelector((state) => extendStateSelector(state).loading);
  const clusterLoading = useAppSelector(loadingSelector);
  const [activeStep, setActiveStep] = useState<number>(EXTEND_STEP.SELECT);
  const [populating, setPopulating] = useState(false);
  const [validating, setValidating] = useState(false);
  const [openCancel, setOpenCancel] = useState(false);
  const reloaded = useRef(false);
  const busy = form.progressStatus === 'EXECUTING' || extendLoading || clusterLoading;
  const a = extendActions;

  const current = useCallback(() => extendFormValueSelector(store.getState()), [store]);
  const cluster = useCallback(() => {
    const state = store.getState();
    return { allStatus: allStatusSelector(state), servers: signedInServers(state), commpaths: commpathsSelector(state) };
  }, [store]);

  /** After any change of template server or resource: choose the target and load both priorities. */
  const loadTargetAndPriorities = useCallback(async (templateServer: string, tag: string) => {
    if (!templateServer || !tag) return;
    const { allStatus, servers } = cluster();
    const candidates = targetCandidates(allStatus, servers, templateServer, tag);
    const chosen = current().targetServer;
    const target = candidates.includes(chosen) ? chosen : candidates[0] ?? '';
    dispatch(a.setExtendTargetServer(target));
    if (!target) return;
    const record = findResource(allStatus, templateServer, tag);
    await dispatch(getPriorityDefault({
      templateServer, targetServer: target, templateTag: tag, arkApp: record?.application, arkType: record?.resource,
    }));
  }, [a, cluster, current, dispatch]);

  const populate = useCallback(async (init: ServerAndTag) => {
    if (current().targetServer) return;
    const { allStatus, servers } = cluster();
    let template: ServerAndTag = { server: '', tag: '' };
    if (init.server && init.tag) {
      template = init;
    } else if (init.tag) {
      const choices = servers.filter((name) => {
        const equivalent = equivalentAnywhere(allStatus, servers, init.tag, name);
        return equivalent !== undefined && extendableResources(allStatus, servers, name).includes(equivalent);
      });
      dispatch(a.setExtendTemplateServerChoices(choices));
      if (choices.length > 0) template = { server: choices[0], tag: equivalentAnywhere(allStatus, servers, init.tag, choices[0]) ?? '' };
    } else {
      dispatch(a.setExtendTemplateServerChoices(servers));
      if (servers.length > 0) template = { server: servers[0], tag: extendableResources(allStatus, servers, servers[0])[0] ?? '' };
    }
    dispatch(a.setExtendTemplateResource(template));
    await loadTargetAndPriorities(template.server, template.tag);
  }, [a, cluster, current, dispatch, loadTargetAndPriorities]);

  /** Opening and restarting: everything back to the start, presets kept. */
  const start = useCallback((init: ServerAndTag) => {
    dispatch(a.clearExtendError());
    dispatch(a.setExtendTargetServer(''));
    dispatch(a.setExtendInitResource(init));
    dispatch(a.setExtendProgressStatus('PRE_EXECUTION'));
    dispatch(a.setExtendActionStatus('INPROGRESS'));
    dispatch(a.clearProgressEvent());
    dispatch(a.clearExtendKitFormValue());
    setActiveStep(EXTEND_STEP.SELECT);
    setOpenCancel(false);
    reloaded.current = false;
    setPopulating(true);
    void populate(init).finally(() => setPopulating(false));
  }, [a, dispatch, populate]);

  useEffect(() => {
    if (open) start({ server: server ?? '', tag: resource ?? '' });
    // Only each opening starts the wizard; the presets are read as they are then.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);

  useResetAfterClose(open, () => {
    dispatch(a.clearAll());
    dispatch(uiActions.setResourceExtendExpanded({ allResources: true }));
  });

  const restart = () => start(current().initResource);

  // The host reloads the cluster the first time the wizard is on Result and no longer busy.
  useEffect(() => {
    if (activeStep === EXTEND_STEP.RESULT && !busy && form.progressStatus === 'TERMINATED' && !reloaded.current) {
      reloaded.current = true;
      onReload();
    }
  }, [activeStep, busy, form.progressStatus, onReload]);

  const clearPriorityErrors = () => PRIORITY_FIELDS.forEach((field) => dispatch(a.setExtendFormErrors({ field })));

  const changeTemplateServer = async (newServer: string) => {
    const { allStatus, servers } = cluster();
    const before = current().templateResource;
    const extendable = extendableResources(allStatus, servers, newServer);
    const equivalent = before.tag ? equivalentOn(allStatus, before.server, before.tag, newServer) : undefined;
    const tag = equivalent && extendable.includes(equivalent) ? equivalent : extendable[0] ?? '';
    dispatch(a.setExtendTemplateResource({ server: newServer, tag }));
    clearPriorityErrors();
    dispatch(a.clearExtendKitFormValue());
    await loadTargetAndPriorities(newServer, tag);
  };

  const changeTemplateResource = async (tag: string) => {
    const templateServer = current().templateResource.server;
    dispatch(a.setExtendTemplateResource({ server: templateServer, tag }));
    clearPriorityErrors();
    await loadTargetAndPriorities(templateServer, tag);
  };

  const changeTargetServer = async (target: string) => {
    dispatch(a.setExtendTargetServer(target));
    dispatch(a.setExtendFormErrors({ field: 'target_server' }));
    const f = current();
    const record = findResource(cluster().allStatus, f.templateResource.server, f.templateResource.tag);
    await dispatch(getUpdatedTargetPriority({
      templateServer: f.templateResource.server, targetServer: target, templateTag: f.templateResource.tag,
      arkApp: record?.application, arkType: record?.resource, templatePriority: f.templatePriority,
    }));
  };

  const refetchTargetPriority = (templatePriority: number) => {
    const f = current();
    const record = findResource(cluster().allStatus, f.templateResource.server, f.templateResource.tag);
    void dispatch(getUpdatedTargetPriority({
      templateServer: f.templateResource.server, targetServer: f.targetServer, templateTag: f.templateResource.tag,
      arkApp: record?.application, arkType: record?.resource, templatePriority,
    }));
  };

  const nextFromSelect = async () => {
    dispatch(a.clearExtendError());
    dispatch(a.clearProgressEvent());
    const f = current();
    const { allStatus, commpaths } = cluster();
    const { server: templateServer, tag } = f.templateResource;
    const target = f.targetServer;
    if (!(commpaths[target] ?? []).some((path) => path.sys === templateServer)) {
      dispatch(a.setExtendFormErrors({
        field: 'target_server', errors: [{ id: 'CommpathDoesNotExists', values: { template: templateServer, target } }],
      }));
      return;
    }
    dispatch(a.setExtendProgressStatus('EXECUTING'));
    try {
      const record = findResource(allStatus, templateServer, tag);
      if (!record) {
        dispatch(a.setExtendErrorMessage(`${UNIMPLEMENTED}${tag}`));
        return;
      }
      const body = { template_sys: templateServer, template_tag: tag, template_priority: f.templatePriority, target_priority: f.targetPriority };
      const validation = await dispatch(validatePreExtendResourceForm({
        server: target, application: record.application ?? '', resource: record.resource ?? '', body,
      }));
      if (!validatePreExtendResourceForm.fulfilled.match(validation) || !isValidAnswer(validation.payload.is_valid)) return;
      setActiveStep(EXTEND_STEP.PREEXTEND);
      const preExtend = await dispatch(preExtendResource({ server: target, body }));
      if (!preExtendResource.fulfilled.match(preExtend) || preExtend.payload.status !== 'SUCCESS') return;
      dispatch(a.setExtendExtractedTags({
        hierarchyTags: orderHierarchyTags(allStatus, templateServer, tag, target, preExtend.payload.tags),
        multiRootTags: hierarchyRoots(allStatus, templateServer, tag),
      }));
    } finally {
      dispatch(a.setExtendProgressStatus('PRE_EXECUTION'));
    }
  };

  const nextFromPreExtend = async () => {
    dispatch(a.setExtendProgressStatus('EXECUTING'));
    setActiveStep(EXTEND_STEP.ADVANCED);
    const f = current();
    await dispatch(setDefaultKitExtendFormValues({
      templateServer: f.templateResource.server, templateTags: f.extractedTags.hierarchyTags, targetServer: f.targetServer,
      allStatus: cluster().allStatus,
    }));
    dispatch(a.setExtendActionStatus('INPROGRESS'));
    dispatch(a.clearProgressEvent());
    dispatch(a.setExtendProgressStatus('PRE_EXECUTION'));
  };

  /** Equal target tags first, then each kit's own cross checks; true when nothing conflicts. */
  const crossCheck = (tags: string[]): boolean => {
    const entries = current().tagToKitFormValue;
    if (tags.length < 2) return true;
    const duplicates = duplicateTargetTagGroups(tags, entries);
    let groups: CrossErrorGroup[] = duplicates;
    const errors: Record<string, FieldErrors> = {};
    for (const group of duplicates) {
      for (const tag of Object.keys(group)) errors[tag] = { ...(entries[tag]?.errors ?? {}), targetTag: [{ id: 'DuplicateValues' }] };
    }
    const seen: ReturnType<typeof findKitDescriptorById>[] = [];
    for (const entry of tags.map((t) => entries[t]).filter(Boolean)) {
      const descriptor = findKitDescriptorById(entry.arkId);
      if (seen.some((d) => d.equals(descriptor))) continue;
      seen.push(descriptor);
      const [kitErrors, kitGroups] = descriptor.getKitExtendComponents().advanced.crossValidate(tags, entries);
      if (Object.keys(kitErrors).length > 0) {
        for (const [tag, fields] of Object.entries(kitErrors)) errors[tag] = { ...(errors[tag] ?? {}), ...fields };
        groups = [...groups, ...kitGroups];
        break;
      }
    }
    if (Object.keys(errors).length === 0) return true;
    dispatch(a.setExtendKitFormValueErrors(errors));
    dispatch(a.setExtendCrossErrorGroups(groups));
    dispatch(a.setExtendErrorMessage('ValidationInvalid'));
    return false;
  };

  const nextFromAdvanced = async () => {
    dispatch(a.setExtendProgressStatus('EXECUTING'));
    setValidating(true);
    try {
      dispatch(a.clearExtendError());
      dispatch(a.setExtendExtractedTags({ multiRootTags: [] }));
      const { hierarchyTags } = current().extractedTags;
      const missing = hierarchyTags.find((tag) => !current().tagToKitFormValue[tag]);
      if (missing !== undefined) {
        dispatch(a.setExtendErrorMessage(`${UNIMPLEMENTED}${missing}`));
        return;
      }
      if (!crossCheck(hierarchyTags)) return;
      const validation = await dispatch(validKitExtendForms());
      if (validKitExtendForms.fulfilled.match(validation)) setActiveStep(EXTEND_STEP.CONFIRM);
    } finally {
      setValidating(false);
      dispatch(a.setExtendProgressStatus('PRE_EXECUTION'));
    }
  };

  const execute = async () => {
    dispatch(a.setExtendProgressStatus('EXECUTING'));
    dispatch(a.setExtendErrorMessage(undefined));
    setActiveStep(EXTEND_STEP.RESULT);
    try {
      const f = current();
      const { allStatus } = cluster();
      const ordered = childrenFirst(allStatus, f.templateResource.server, f.extractedTags.hierarchyTags);
      dispatch(a.clearProgressEvent());
      const resourceTemplates: Record<string, unknown>[] = [];
      for (const tag of ordered) {
        const entry = f.tagToKitFormValue[tag];
        if (!entry) {
          dispatch(a.setExtendErrorMessage(`${UNIMPLEMENTED}${tag}`));
          dispatch(a.setExtendActionStatus('FAILED'));
          return;
        }
        resourceTemplates.push(findKitDescriptorById(entry.arkId).getKitExtendComponents().confirm.createRequestBody(tag, f));
      }
      const result = await dispatch(extendResource({
        server: f.targetServer,
        uri: 'resource-hierarchy',
        firstTag: ordered[0] ?? f.templateResource.tag,
        body: {
          template_sys: f.templateResource.server,
          switchback: f.switchBackType,
          template_priority: f.templatePriority,
          target_priority: f.targetPriority,
          resource_templates: resourceTemplates,
        },
      }));
      if (extendResource.rejected.match(result)) dispatch(a.setExtendActionStatus('FAILED'));
    } finally {
      dispatch(a.setExtendProgressStatus('TERMINATED'));
    }
  };

  const back = () => {
    dispatch(a.clearExtendError());
    if (activeStep === EXTEND_STEP.PREEXTEND || activeStep === EXTEND_STEP.ADVANCED) setActiveStep(EXTEND_STEP.SELECT);
    else if (activeStep === EXTEND_STEP.CONFIRM) setActiveStep(EXTEND_STEP.ADVANCED);
  };

  /** Target candidates still left for the template resource after (or before) this extend. */
  const remainingCandidates = () => {
    const { allStatus, servers } = cluster();
    return targetCandidates(allStatus, servers, form.templateResource.server, form.templateResource.tag);
  };

  return {
    form, activeStep, busy, populating, validating, openCancel, setOpenCancel,
    changeTemplateServer, changeTemplateResource, changeTargetServer, refetchTargetPriority,
    nextFromSelect, nextFromPreExtend, nextFromAdvanced, execute, back, restart, remainingCandidates,
  };
}

export type ExtendWizard = ReturnType<typeof useExtendWizard>;
