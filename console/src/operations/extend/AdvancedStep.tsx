// Step Additional Settings: switchback type and one kit form per resource being extended.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import { useEffect } from 'react';
import { Message } from '../../core/i18n/Message';
import { uiActions } from '../../core/shell/uiSlice';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { allStatusSelector } from '../../core/store/qv/qvSelectors';
import { findKitDescriptorById } from '../../kits/registry';
import { SwitchbackSelector } from '../kitform/SwitchbackSelector';
import { findResource } from './extendLookups';
import { extendActions } from './extendSlice';
import { UNIMPLEMENTED } from './extendState';
import { ALL_RESOURCES, ExpandAllButton, ResourceSection } from './HierarchySections';
import { OverallErrorBox, useLooseMessage } from './OverallErrorBox';
import type { ExtendWizard } from './useExtendWizard';

export function AdvancedStep({ wizard }: { wizard: ExtendWizard }) {
  const dispatch = useAppDispatch();
  const allStatus = useAppSelector(allStatusSelector);
  const loose = useLooseMessage();
  const { form, validating } = wizard;
  const tags = form.extractedTags.hierarchyTags;
  const executing = form.progressStatus === 'EXECUTING';

  useEffect(() => {
    dispatch(uiActions.setResourceExtendExpanded({ ...Object.fromEntries(tags.map((t) => [t, true])), [ALL_RESOURCES]: true }));
  }, [dispatch, tags]);

  if (executing) {
    return validating
      ? <Typography id="extendUnderValidation"><Message id="UnderValidation" /></Typography>
      : <Typography id="extendGettingInitialValues"><Message id="GettingInitialValues" /></Typography>;
  }

  const templateServer = form.templateResource.server;
  const roots = form.extractedTags.multiRootTags;
  return (
    <Box id="extendAdvancedStep">
      {form.errorMessage ? (
        <Alert id="extendAdvancedError" severity="error" sx={{ mb: 1 }}>
          <AlertTitle>{loose(form.errorMessage)}</AlertTitle>
        </Alert>
      ) : roots.length >= 2 && (
        <Alert id="extendMultipleRootsWarning" severity="warning" sx={{ mb: 1 }}>
          <AlertTitle><Message id="Warning" elementId="extendMultipleRootsWarningTitle" /></AlertTitle>
          <div><Message id="ExtendMultipleRootsWarning" values={{ resource: form.templateResource.tag, roots: roots.join(', ') }} /></div>
          <div><Message id="MultipleRootsMessage" /></div>
        </Alert>
      )}
      <Typography sx={{ mb: 1 }}><Message id="ExtendAdvancedInfo" /></Typography>
      <SwitchbackSelector
        showValues
        value={form.switchBackType}
        onChange={(value) => dispatch(extendActions.setExtendSwitchBackType(value))}
      />
      <ExpandAllButton tags={tags} />
      {tags.map((tag) => {
        if (!findResource(allStatus, templateServer, tag)) {
          return (
            <Alert key={tag} severity="error" className="extendUnimplemented" sx={{ mb: 1 }}>
              <AlertTitle><Message id="Error" elementId={`extendUnimplementedTitle-${tag}`} /></AlertTitle>
              {`${UNIMPLEMENTED}${tag}`}
            </Alert>
          );
        }
        const entry = form.tagToKitFormValue[tag];
        const overall = form.tagToOverallError[tag];
        const fieldErrors = Object.values(entry?.errors ?? {}).some((list) => list.length > 0);
        if (!entry && !overall && !fieldErrors) return null;
        const Form = entry ? findKitDescriptorById(entry.arkId).getKitExtendComponents().advanced.component : undefined;
        return (
          <ResourceSection key={tag} tag={tag} tags={tags} error={fieldErrors || Boolean(overall)}>
            {overall && <OverallErrorBox error={overall} tag={tag} />}
            {Form && <Form templateTag={tag} />}
          </ResourceSection>
        );
      })}
    </Box>
  );
}
